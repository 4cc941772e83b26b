#include "OutputFile.h"

#include <fcntl.h>
#include <unistd.h>

#include "Exception.h"

TOutputFile::TOutputFile(const std::string& path, WriteFunction write, TSizeLimit limit)
    : write_(std::move(write)), limit_(std::move(limit)) {
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd_ < 0) throw EFCreateError(path);
}

TOutputFile::~TOutputFile() {
  if (fd_ >= 0) ::close(fd_);
}

// The limit is checked a buffer at a time, so the bytes written one by one cost nothing more.
void TOutputFile::Flush() {
  const size_t pending = used_;
  used_ = 0;
  const std::uint64_t room = limit_.Bytes - written_;
  const size_t allowed = pending > room ? static_cast<size_t>(room) : pending;
  if (!WriteAll(write_, fd_, buffer_.data(), allowed)) throw EWriteError();
  written_ += allowed;
  if (allowed < pending) throw ESizeLimitPassed(limit_.Message);
}

void TOutputFile::Close() {
  if (fd_ < 0) return;
  Flush();
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) throw EWriteError();
}
