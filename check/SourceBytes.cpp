/*
 * Opens a program's source once and serves byte ranges of it by offset. Read answers small
 * requests from one cached window and refills it when a request falls outside; larger ones go to
 * ReadFromFile, which does the actual reading. The letter and line readers build on Read. The
 * window changes even in const methods, so one object must not be used from two threads at once.
 */
#include "SourceBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "CheckText.h"

SourceBytes::SourceBytes(const std::string& path) {
  // Only a regular file is opened: opening a pipe here would wait for its writer, and closing it
  // again could end that writer before the run reads what it sends.
  struct stat named {};
  if (::stat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) return;
  // The path can name something else by now: O_NONBLOCK keeps a pipe from blocking the open, and
  // fstat checks the file really opened.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return;
  }
  fd_ = fd;
  size_ = static_cast<std::uint64_t>(status.st_size);
}

SourceBytes::~SourceBytes() {
  if (fd_ >= 0) ::close(fd_);
}

std::string SourceBytes::Read(std::uint64_t offset, std::size_t count) const {
  // A window reaches a little before the byte asked for, for the checks that look back.
  constexpr std::size_t kWindow = 64 * 1024, kBehind = 1024;
  if (fd_ < 0 || offset >= size_) return {};
  // Cannot underflow, as offset is below size_ here; the clamp also keeps offset + count within
  // size_ in the sums below.
  if (count > size_ - offset) count = static_cast<std::size_t>(size_ - offset);
  if (count > kWindow - kBehind) return ReadFromFile(offset, count);
  if (offset < windowStart_ || offset + count > windowStart_ + window_.size()) {
    // For offset 100000 the window starts at 98976 and reaches up to 164512, so at least 63 KiB
    // from offset on fit.
    windowStart_ = offset > kBehind ? offset - kBehind : 0;
    window_ = ReadFromFile(windowStart_, kWindow);
  }
  // Still short after a refill if the file shrank or a read failed: substr must not be given a
  // start past the window's end.
  if (offset + count > windowStart_ + window_.size()) return ReadFromFile(offset, count);
  return window_.substr(static_cast<std::size_t>(offset - windowStart_), count);
}

std::string SourceBytes::ReadFromFile(std::uint64_t offset, std::size_t count) const {
  std::string bytes;
  if (offset >= size_) return bytes;
  if (count > size_ - offset) count = static_cast<std::size_t>(size_ - offset);
  bytes.resize(count);
  std::size_t got = 0;
  while (got < count) {
    const ssize_t n =
        ::pread(fd_, bytes.data() + got, count - got, static_cast<off_t>(offset + got));
    // End of file and error both end the loop; the caller gets the bytes read so far.
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  return bytes;
}

std::optional<unsigned char> SourceBytes::ReadAt(std::uint64_t offset) const {
  const std::string byte = Read(offset, 1);
  if (byte.empty()) return std::nullopt;
  return static_cast<unsigned char>(byte[0]);
}

std::string SourceBytes::ReadWholeLetters(std::uint64_t offset, std::size_t count) const {
  std::string bytes = Read(offset, count);
  if (const std::size_t missing = CutLetterRest(bytes)) {
    const std::string rest = Read(offset + bytes.size(), missing);
    std::size_t taken = 0;
    // Only continuation bytes are taken: after a cut C3, A9 is added but the letter 'a' is not.
    while (taken < rest.size() && (static_cast<unsigned char>(rest[taken]) & 0xC0) == 0x80) {
      ++taken;
    }
    bytes.append(rest, 0, taken);
  }
  return bytes;
}

std::string SourceBytes::RestOfLine(std::uint64_t offset, std::size_t limit) const {
  std::string line = ReadWholeLetters(offset, limit);
  if (const auto end = line.find('\n'); end != std::string::npos) line.resize(end);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}
