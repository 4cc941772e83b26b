// A buffered output file: created (or emptied) at construction, written in large blocks.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "WriteFunction.h"

// How far a file may grow, and what passing that limit means to the user.
struct TSizeLimit {
  std::uint64_t Bytes = std::numeric_limits<std::uint64_t>::max();
  std::string Message;
};

class TOutputFile {
 public:
  // Throws EFCreateError when the file cannot be created. A write that would take the file
  // past the limit writes up to it and throws ESizeLimitPassed with the limit's message.
  explicit TOutputFile(const std::string& path, WriteFunction write = DefaultWriteFunction(),
                       TSizeLimit limit = {});
  ~TOutputFile();
  TOutputFile(const TOutputFile&) = delete;
  TOutputFile& operator=(const TOutputFile&) = delete;

  void Put(unsigned char byte) {
    if (used_ == buffer_.size()) Flush();
    buffer_[used_++] = byte;
  }
  // Room for `size` bytes (at most the buffer's size) to be written directly, then Commit how
  // many were.
  unsigned char* Reserve(size_t size) {
    if (buffer_.size() - used_ < size) Flush();
    return buffer_.data() + used_;
  }
  void Commit(size_t size) { used_ += size; }
  static constexpr size_t kBufferSize = size_t{1} << 16;
  // Flushes and closes; throws EWriteError when anything could not be written.
  void Close();

 private:
  void Flush();

  WriteFunction write_;
  TSizeLimit limit_;
  std::uint64_t written_ = 0;
  int fd_ = -1;
  size_t used_ = 0;
  std::array<unsigned char, kBufferSize> buffer_;
};
