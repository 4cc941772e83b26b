// Reads a text file through one buffer under the program's text rules: every carriage
// return byte is dropped and the byte 0x1A ends the input, as if the file ended there.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

// How a reader of a source that is not a regular file (a pipe, a terminal, a device) gives way
// to its caller, which may have a window to keep alive: called with the source's descriptor
// after every read that gave bytes and whenever no bytes are there yet, it handles the
// caller's events and returns once bytes or the end may be there. It may throw to end the
// reading.
using TReadWait = std::function<void(int fd)>;

class TTextReader {
 public:
  static constexpr int kEnd = -1;

  // Throws EFOpenError when the path cannot be opened or is a folder. Without a wait, opening
  // a pipe waits for its writer and reading waits for its bytes, as any command-line program
  // does. With one, neither open nor read ever waits: a pipe without a writer reads as empty,
  // and the wait is called as said above; a regular file reads as without it.
  explicit TTextReader(const std::string& path, TReadWait wait = {});
  // Reads bytes held in memory, which must outlive the reader.
  explicit TTextReader(std::span<const unsigned char> bytes);
  ~TTextReader();
  TTextReader(const TTextReader&) = delete;
  TTextReader& operator=(const TTextReader&) = delete;

  // The next byte without taking it, or kEnd.
  int Peek() {
    while (true) {
      if (pos_ < end_) {
        const unsigned char c = data_[pos_];
        if (c == 0x0D) {
          ++pos_;
          continue;
        }
        if (c == 0x1A) return kEnd;
        return c;
      }
      if (!Refill()) return kEnd;
    }
  }
  // Takes the byte that Peek returned.
  void Skip() { ++pos_; }
  int Get() {
    const int c = Peek();
    if (c != kEnd) Skip();
    return c;
  }
  // The unread bytes as they stand in the file, refilled when none are left; empty at the end.
  // For work a block at a time: the caller applies the text rules itself.
  std::span<const unsigned char> Block() {
    if (pos_ == end_ && !Refill()) return {};
    return {data_ + pos_, end_ - pos_};
  }
  void Consume(size_t count) { pos_ += count; }

  // How many bytes of the file lie before the next byte, carriage returns included; after a
  // Peek, the place of the byte it returned.
  std::uint64_t Offset() const { return bufferStart_ + pos_; }

 private:
  bool Refill();  // throws EReadError

  int fd_ = -1;     // -1: reading from memory
  TReadWait wait_;  // only for a source that is not a regular file
  const unsigned char* data_;
  std::uint64_t bufferStart_ = 0;  // offset in the file of data_[0]
  size_t pos_ = 0;
  size_t end_ = 0;
  bool atEnd_ = false;
  static constexpr size_t kBufferSize = size_t{1} << 16;
  std::unique_ptr<unsigned char[]> buffer_;  // for a file; memory is read where it lies
};
