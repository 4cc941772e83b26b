#include "MemoLines.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

#include "Exception.h"

namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }

 private:
  int fd_;
};

// Reads up to size bytes; returns how many there were.
std::size_t ReadUpTo(int fd, char* into, std::size_t size) {
  std::size_t got = 0;
  while (got < size) {
    const ssize_t part = ::read(fd, into + got, size - got);
    if (part < 0 && errno == EINTR) continue;
    if (part < 0) throw EReadError();
    if (part == 0) break;
    got += static_cast<std::size_t>(part);
  }
  return got;
}

}  // namespace

TMemoLines::Buffer::Buffer(std::size_t size) {
  if (size == 0) return;
  void* data = ::mmap(nullptr, size, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  if (data == MAP_FAILED) throw EOutOfResources();
  data_ = static_cast<char*>(data);
  size_ = size;
}

TMemoLines::Buffer::~Buffer() {
  if (data_) ::munmap(data_, size_);
}

TMemoLines::Buffer::Buffer(Buffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

TMemoLines::Buffer& TMemoLines::Buffer::operator=(Buffer&& other) noexcept {
  std::swap(data_, other.data_);
  std::swap(size_, other.size_);
  return *this;
}

void TMemoLines::LoadFromFile(const std::string& fileName) {
  const FileDescriptor file(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat info {};
  if (file.Get() < 0 || ::fstat(file.Get(), &info) != 0 || S_ISDIR(info.st_mode)) {
    throw EFOpenError(fileName);
  }
  const auto expected = static_cast<std::size_t>(info.st_size);
  if (expected > Capacity) throw EInvalidOperation(kTooLargeMessage);

  // One byte more than expected shows whether the file has grown since.
  const std::size_t wanted = expected + 1;
  Clear();
  if (wanted > buffer_.Size() || wanted < buffer_.Size() / 4) {
    buffer_ = Buffer();  // the old memory goes before the new is taken
    buffer_ = Buffer(wanted);
  }
  size_ = ReadUpTo(file.Get(), buffer_.Data(), wanted);
  if (size_ > expected) {
    size_ = 0;
    throw EInvalidOperation(kTooLargeMessage);
  }
  Index();
}

std::size_t TMemoLines::NextLineStart(std::size_t start) const {
  const void* lineFeed = std::memchr(buffer_.Data() + start, '\n', size_ - start);
  return lineFeed
             ? static_cast<std::size_t>(static_cast<const char*>(lineFeed) - buffer_.Data()) + 1
             : size_;
}

namespace {

// A bit at the top of each byte of the word that is a line feed (exact: a byte-wise zero test
// on the word with line feeds turned into zeros).
std::uint64_t LineFeeds(std::uint64_t word) {
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
  const std::uint64_t zeroIsLineFeed = word ^ 0x0A0A0A0A0A0A0A0Aull;
  return ~(((zeroIsLineFeed & kLow7) + kLow7) | zeroIsLineFeed | kLow7);
}

}  // namespace

void TMemoLines::Index() {
  // Most lines are a few bytes long: a loop that tests every byte for a line feed mispredicts a
  // branch at nearly every line. Eight bytes at a time, the line feeds come out as bits. The
  // counts stay in locals, which the index's growth cannot touch.
  const char* text = buffer_.Data();
  std::size_t start = 0, count = 0, longest = 0, longestLine = 0;
  const auto addLine = [&](std::size_t next) {
    if (count % kLinesPerIndexEntry == 0) index_.push_back(start);
    if (next - start > longest) {
      longest = next - start;
      longestLine = count;
    }
    ++count;
    start = next;
  };
  std::size_t at = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (; at + 8 <= size_; at += 8) {
      std::uint64_t word;
      std::memcpy(&word, text + at, 8);
      for (std::uint64_t feeds = LineFeeds(word); feeds != 0; feeds &= feeds - 1) {
        addLine(at + static_cast<std::size_t>(std::countr_zero(feeds)) / 8 + 1);
      }
    }
  }
  for (; at < size_; ++at) {
    if (text[at] == '\n') addLine(at + 1);
  }
  if (start < size_) addLine(size_);
  count_ = count;
  longest_ = longest;
  longestLine_ = longestLine;
}

void TMemoLines::Clear() {
  size_ = 0;
  index_.clear();
  count_ = 0;
  longest_ = 0;
  longestLine_ = 0;
}

std::size_t TMemoLines::LineStart(std::size_t i) const {
  if (i >= count_) return size_;
  std::size_t start = index_[i / kLinesPerIndexEntry];
  for (std::size_t skip = i % kLinesPerIndexEntry; skip > 0; --skip) start = NextLineStart(start);
  return start;
}

std::string_view TMemoLines::LinesText(std::size_t first, std::size_t end) const {
  const std::size_t from = LineStart(first);
  return {buffer_.Data() + from, LineStart(end) - from};
}

std::string_view TMemoLines::operator[](std::size_t i) const {
  const std::size_t start = LineStart(i);
  std::size_t end = NextLineStart(start);
  if (end > start && buffer_.Data()[end - 1] == '\n') --end;
  if (end > start && buffer_.Data()[end - 1] == '\r') --end;
  return {buffer_.Data() + start, end - start};
}
