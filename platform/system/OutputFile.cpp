#include "OutputFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>

#include "Exception.h"

TOutputFile::TOutputFile(const std::string& path, WriteFunction write) : write_(std::move(write)) {
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd_ < 0) throw EFCreateError(path);
}

TOutputFile::~TOutputFile() {
  if (fd_ >= 0) ::close(fd_);
}

void TOutputFile::Write(const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  while (size > 0) {
    if (used_ == buffer_.size()) Flush();
    const size_t part = std::min(size, buffer_.size() - used_);
    std::memcpy(buffer_.data() + used_, bytes, part);
    used_ += part;
    bytes += part;
    size -= part;
  }
}

void TOutputFile::Flush() {
  const size_t pending = used_;
  used_ = 0;
  if (!WriteAll(write_, fd_, buffer_.data(), pending)) throw EWriteError();
}

void TOutputFile::Close() {
  if (fd_ < 0) return;
  Flush();
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) throw EWriteError();
}
