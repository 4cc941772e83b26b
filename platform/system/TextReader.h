// Reads a text file through one buffer under the program's text rules: every carriage
// return byte is dropped and the byte 0x1A ends the input, as if the file ended there.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class TTextReader {
 public:
  static constexpr int kEnd = -1;

  // Throws EFOpenError when the path cannot be opened or is not a regular file.
  explicit TTextReader(const std::string& path);
  ~TTextReader();
  TTextReader(const TTextReader&) = delete;
  TTextReader& operator=(const TTextReader&) = delete;

  // The next byte without taking it, or kEnd.
  int Peek() {
    while (true) {
      if (pos_ < end_) {
        const unsigned char c = buffer_[pos_];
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
  // How many bytes of the file lie before the next byte, carriage returns included; after a
  // Peek, the place of the byte it returned.
  std::uint64_t Offset() const { return bufferStart_ + pos_; }

 private:
  bool Refill();  // throws EReadError

  int fd_ = -1;
  std::uint64_t bufferStart_ = 0;  // offset in the file of buffer_[0]
  size_t pos_ = 0;
  size_t end_ = 0;
  bool atEnd_ = false;
  std::array<unsigned char, 1 << 16> buffer_;
};
