// Reads the command file word by word and number by number, in one buffered pass. A word
// runs up to the next white space or zero byte; a number is an integer with an optional sign
// and a base prefix ("0x" hexadecimal, a leading "0" octal). The character that ends a word
// or a number stays unread for the next read.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "TextReader.h"

class CommandReader {
 public:
  static constexpr std::size_t kWordCapacity = 256;  // 255 characters and the terminating zero

  explicit CommandReader(const std::string& path) : file_(path) {}
  // Reads a command file held in memory, which must outlive the reader.
  explicit CommandReader(std::span<const unsigned char> bytes) : file_(bytes) {}

  // Reads the next word into CurrentWord; false when the file holds no further word. A word
  // longer than 255 characters is cut there; the rest of it is passed over.
  bool ReadWord();
  const char* CurrentWord() const { return currentWord_; }
  // Where the word read last begins in the command file, and whether it was cut; kept only
  // once asked for, as a plain run needs neither.
  void TrackPlaces() { trackPlaces_ = true; }
  std::uint64_t WordOffset() const { return wordOffset_; }
  // Where the number read last ends (just after its last character), when places are kept.
  std::uint64_t NumberEnd() const { return numberEnd_; }
  bool WordCut() const { return wordCut_; }
  // The next character that is not white space, without taking it, or TTextReader::kEnd.
  int PeekPastWhiteSpace() {
    SkipWhiteSpace();
    return file_.Peek();
  }

  // Reads a number into destination and returns true. When no digit can be read, destination
  // keeps its value and the character that stopped the read stays unread. A number beyond
  // 32 bits keeps its low 32 bits.
  bool ReadNumber(std::int32_t& destination);

  // The next character, taken one at a time (for passing over blocks), or TTextReader::kEnd.
  int GetChar() { return file_.Get(); }
  // The next character without taking it, white space included, or TTextReader::kEnd.
  int PeekChar() { return file_.Peek(); }
  // Where the reader stands in the command file: after PeekChar, the place of that character.
  std::uint64_t Offset() const { return file_.Offset(); }

 private:
  bool ReadWordSlowly();
  bool ReadNumberSlowly(std::int32_t& destination);
  void SkipWhiteSpace();

  TTextReader file_;
  char currentWord_[kWordCapacity] = {};
  bool trackPlaces_ = false;
  std::uint64_t wordOffset_ = 0;
  std::uint64_t numberEnd_ = 0;
  bool wordCut_ = false;
};
