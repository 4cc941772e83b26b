// The bytes of a program's source, read back by offset for what a check must show or look at
// closely: the characters of a word, a number as it was written, a source line. Only a regular
// file can be read twice; for anything else nothing is available and the check makes do with
// the words the run read. Reads are served from a window of the file kept in memory, since the
// checks look at nearby bytes word after word.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class SourceBytes {
 public:
  explicit SourceBytes(const std::string& path);
  ~SourceBytes();
  SourceBytes(const SourceBytes&) = delete;
  SourceBytes& operator=(const SourceBytes&) = delete;

  bool Available() const { return fd_ >= 0; }
  std::uint64_t Size() const { return size_; }
  // Up to count bytes from offset: fewer at the end of the file, none where it cannot be read.
  std::string Read(std::uint64_t offset, std::size_t count) const;
  // As Read, and the rest of a letter that count would cut, so that the bytes end on a whole
  // letter where the file's do.
  std::string ReadWholeLetters(std::uint64_t offset, std::size_t count) const;
  // The byte at offset, or nullopt past the end. Asked of nearly every word: served from the
  // window where it can be.
  std::optional<unsigned char> At(std::uint64_t offset) const {
    if (offset >= windowStart_ && offset - windowStart_ < window_.size()) {
      return static_cast<unsigned char>(window_[static_cast<std::size_t>(offset - windowStart_)]);
    }
    return ReadAt(offset);
  }
  // The rest of the line from offset on, without its line break (and a carriage return before
  // it), at most limit bytes and the rest of a letter that the limit cuts.
  std::string RestOfLine(std::uint64_t offset, std::size_t limit) const;

 private:
  std::string ReadFromFile(std::uint64_t offset, std::size_t count) const;
  std::optional<unsigned char> ReadAt(std::uint64_t offset) const;

  int fd_ = -1;
  std::uint64_t size_ = 0;
  mutable std::string window_;  // the file's bytes from windowStart_ on
  mutable std::uint64_t windowStart_ = 0;
};
