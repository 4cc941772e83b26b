// A buffered output file: created (or emptied) at construction, written in large blocks.
#pragma once

#include <array>
#include <string>

#include "WriteFunction.h"

class TOutputFile {
 public:
  // Throws EFCreateError when the file cannot be created.
  explicit TOutputFile(const std::string& path, WriteFunction write = DefaultWriteFunction());
  ~TOutputFile();
  TOutputFile(const TOutputFile&) = delete;
  TOutputFile& operator=(const TOutputFile&) = delete;

  void Put(unsigned char byte) {
    if (used_ == buffer_.size()) Flush();
    buffer_[used_++] = byte;
  }
  void Write(const void* data, size_t size);
  // Flushes and closes; throws EWriteError when anything could not be written.
  void Close();

 private:
  void Flush();

  WriteFunction write_;
  int fd_ = -1;
  size_t used_ = 0;
  std::array<unsigned char, 1 << 16> buffer_;
};
