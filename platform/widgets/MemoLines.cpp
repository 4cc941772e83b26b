#include "MemoLines.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

void TMemoLines::Index() {
  // One plain pass over the bytes: most lines are a few bytes long, too short for memchr to pay.
  const char* text = buffer_.Data();
  std::size_t start = 0;
  for (std::size_t at = 0; at < size_; ++at) {
    if (text[at] != '\n') continue;
    AddLine(start, at + 1);
    start = at + 1;
  }
  if (start < size_) AddLine(start, size_);
}

void TMemoLines::AddLine(std::size_t start, std::size_t next) {
  if (count_ % kLinesPerIndexEntry == 0) index_.push_back(start);
  if (next - start > longest_) {
    longest_ = next - start;
    longestLine_ = count_;
  }
  ++count_;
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
