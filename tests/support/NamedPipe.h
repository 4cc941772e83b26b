// A named pipe in a test's folder, and its write end opened without waiting for a reader.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

inline std::string MakeNamedPipe(const std::string& path) {
  if (::mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
  return path;
}

// The write end of a named pipe, opened without waiting for a reader: a read end of its own,
// which reads nothing, lets it open at once and keeps writes from failing before the program
// under test opens the pipe. The pipe then has a writer before the program opens it.
class PipeWriter {
 public:
  explicit PipeWriter(const std::string& path)
      : hold_(::open(path.c_str(), O_RDONLY | O_NONBLOCK)), fd_(::open(path.c_str(), O_WRONLY)) {
    if (hold_ < 0 || fd_ < 0) throw std::runtime_error("cannot open the pipe's write end");
  }
  ~PipeWriter() {
    Close();
    ::close(hold_);
  }
  PipeWriter(const PipeWriter&) = delete;
  PipeWriter& operator=(const PipeWriter&) = delete;

  void Write(const std::string& bytes) {
    if (::write(fd_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
      throw std::runtime_error("write to the pipe failed");
  }
  // The writer is gone: the program reads the end of its source.
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int hold_;
  int fd_;
};
