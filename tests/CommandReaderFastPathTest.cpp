// The reader takes words and numbers straight from its buffer when it can: it must read exactly
// what the rules say, one character at a time, whatever the bytes and wherever a buffer ends.
#include <gtest/gtest.h>

#include <random>

#include "CommandReader.h"
#include "support/TempFolder.h"

namespace {

// The rules, applied to the whole text at once: carriage returns dropped, 0x1A ends it; words
// up to white space or a zero byte; numbers in "%i" form, low 32 bits kept.
class ReferenceReader {
 public:
  explicit ReferenceReader(const std::string& bytes) {
    for (const char c : bytes) {
      if (c == '\x1A') break;
      if (c != '\r') text_ += c;
    }
  }
  bool ReadWord(std::string& word) {
    SkipSpace();
    if (at_ == text_.size()) return false;
    word.clear();
    do {
      if (word.size() < CommandReader::kWordCapacity - 1) word += text_[at_];
      ++at_;
    } while (at_ < text_.size() && text_[at_] != '\0' && !IsSpace(text_[at_]));
    return true;
  }
  bool ReadNumber(std::int32_t& destination) {
    SkipSpace();
    bool negative = false;
    if (Next() == '+' || Next() == '-') negative = text_[at_++] == '-';
    int base = 10;
    bool any = false;
    if (Next() == '0') {
      ++at_;
      any = true;
      base = 8;
      if (Next() == 'x' || Next() == 'X') {
        ++at_;
        base = 16;
      }
    }
    std::uint32_t value = 0;
    for (int digit; (digit = Digit(Next(), base)) >= 0; ++at_) {
      value = value * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(digit);
      any = true;
    }
    if (!any) return false;
    destination = static_cast<std::int32_t>(negative ? 0u - value : value);
    return true;
  }

 private:
  static bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
  static int Digit(int c, int base) {
    int value = base;
    if (c >= '0' && c <= '9') value = c - '0';
    if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    return value < base ? value : -1;
  }
  int Next() const { return at_ < text_.size() ? static_cast<unsigned char>(text_[at_]) : -1; }
  void SkipSpace() {
    while (at_ < text_.size() && IsSpace(text_[at_])) ++at_;
  }
  std::string text_;
  std::size_t at_ = 0;
};

// Command-file-like text with everything the rules treat specially mixed in.
std::string RandomCommandText(std::mt19937& random, std::size_t size) {
  static const std::string pieces[] = {
      "f",
      "ri",
      " ",
      "\r\n",
      "\r",
      "\n",
      "\t",
      "0",
      "07",
      "0x1F",
      "-",
      "+",
      "12",
      "9",
      "c",
      "{",
      "}",
      "x",
      "l",
      "42\r7",
      "if",
      "  ",
      std::string(1, '\0'),
      "99999999999",
      std::string(300, 'w'),
      // digits read eight at a time, and the bytes just around the digits' range, which must
      // stop them
      "1234567",
      "98765432109",
      "/",
      ":",
      "?",
      "\xFA",
      "\xFF",
  };
  std::string text;
  while (text.size() < size) {
    text += pieces[random() % std::size(pieces)];
    if (random() % 5000 == 0) text += '\x1A';  // ends the input, now and then
  }
  return text;
}

void ExpectSameReads(const std::string& text, CommandReader& reader, std::mt19937& random) {
  ReferenceReader reference(text);
  for (int step = 0; step < 1000000; ++step) {
    if (random() % 2 == 0) {
      std::string expected;
      const bool has = reference.ReadWord(expected);
      ASSERT_EQ(reader.ReadWord(), has) << "step " << step;
      if (!has) return;
      ASSERT_EQ(std::string(reader.CurrentWord()), expected.substr(0, expected.find('\0')))
          << "step " << step;
    } else {
      std::int32_t expected = 7, actual = 7;
      ASSERT_EQ(reader.ReadNumber(actual), reference.ReadNumber(expected)) << "step " << step;
      ASSERT_EQ(actual, expected) << "step " << step;
    }
  }
}

TEST(CommandReaderFastPath, ReadsWhatTheRulesSayFromMemoryAndFromFiles) {
  std::mt19937 random(11);
  for (int round = 0; round < 40; ++round) {
    // Files longer than the reader's buffer, so that words and numbers straddle its end.
    const std::string text = RandomCommandText(random, round % 4 == 0 ? 200000 : 3000);
    {
      CommandReader reader({reinterpret_cast<const unsigned char*>(text.data()), text.size()});
      ExpectSameReads(text, reader, random);
    }
    TempFolder folder;
    WriteBytes(folder / "data.txt", text);
    CommandReader reader(folder / "data.txt");
    ExpectSameReads(text, reader, random);
  }
}

}  // namespace
