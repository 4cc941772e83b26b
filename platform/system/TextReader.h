// Reads a text file through one buffer under the program's text rules: every carriage
// return byte is dropped and the byte 0x1A ends the input, as if the file ended there.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

class TTextReader {
 public:
  static constexpr int kEnd = -1;

  // Throws EFOpenError when the path cannot be opened or is not a regular file.
  explicit TTextReader(const std::string& path);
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

  int fd_ = -1;  // -1: reading from memory
  const unsigned char* data_;
  std::uint64_t bufferStart_ = 0;  // offset in the file of data_[0]
  size_t pos_ = 0;
  size_t end_ = 0;
  bool atEnd_ = false;
  static constexpr size_t kBufferSize = size_t{1} << 16;
  std::unique_ptr<unsigned char[]> buffer_;  // for a file; memory is read where it lies
};
