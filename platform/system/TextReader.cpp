/*
 * Supplies the bytes that the inline readers consume, either from the caller's memory or from a
 * file through one refilled buffer.
 */
#include "TextReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "Exception.h"

// Starting with atEnd_ set keeps Refill from reading a descriptor when the bytes run out.
TTextReader::TTextReader(std::span<const unsigned char> bytes)
    : data_(bytes.data()), end_(bytes.size()), atEnd_(true) {}

TTextReader::TTextReader(const std::string& path) {
  // Left uninitialised: every byte is read into before it is used.
  buffer_.reset(new unsigned char[kBufferSize]);
  data_ = buffer_.get();
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info {};
  // A folder can be opened read-only, so it has to be detected here. The descriptor is closed by
  // hand because the destructor does not run when a constructor throws.
  if (fd_ >= 0 && (::fstat(fd_, &info) != 0 || S_ISDIR(info.st_mode))) {
    ::close(fd_);
    fd_ = -1;
  }
  if (fd_ < 0) throw EFOpenError(path);
}

TTextReader::~TTextReader() {
  if (fd_ >= 0) ::close(fd_);
}

bool TTextReader::Refill() {
  if (atEnd_) return false;
  ssize_t got;
  do {
    got = ::read(fd_, buffer_.get(), kBufferSize);
  } while (got < 0 && errno == EINTR);
  if (got < 0) throw EReadError();
  // Adds the old block's length before end_ is overwritten, so Offset stays continuous across
  // blocks.
  bufferStart_ += end_;
  pos_ = 0;
  end_ = static_cast<size_t>(got);
  atEnd_ = got == 0;
  return got > 0;
}
