#include "CommandReader.h"

namespace {

bool IsWhiteSpace(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int DigitValue(int c, int base) {
  int value = base;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value < base ? value : -1;
}

}  // namespace

void CommandReader::SkipWhiteSpace() {
  while (IsWhiteSpace(file_.Peek())) file_.Skip();
}

bool CommandReader::ReadWord() {
  SkipWhiteSpace();
  int c = file_.Peek();
  if (c == TTextReader::kEnd) return false;
  if (trackPlaces_) wordOffset_ = file_.Offset();
  std::size_t length = 0;
  // The first character is taken whatever it is, a zero byte included.
  do {
    currentWord_[length++] = static_cast<char>(c);
    file_.Skip();
    c = file_.Peek();
  } while (length < kWordCapacity - 1 && c != TTextReader::kEnd && c != 0 && !IsWhiteSpace(c));
  currentWord_[length] = '\0';
  // A longer word is cut there, and the rest of it passed over.
  wordCut_ = false;
  while (c != TTextReader::kEnd && c != 0 && !IsWhiteSpace(c)) {
    wordCut_ = true;
    file_.Skip();
    c = file_.Peek();
  }
  return true;
}

bool CommandReader::ReadNumber(std::int32_t& destination) {
  SkipWhiteSpace();
  bool negative = false;
  if (const int c = file_.Peek(); c == '+' || c == '-') {
    negative = c == '-';
    file_.Skip();
  }

  int base = 10;
  bool anyDigit = false;
  if (file_.Peek() == '0') {
    file_.Skip();
    anyDigit = true;
    base = 8;
    if (const int c = file_.Peek(); c == 'x' || c == 'X') {
      file_.Skip();
      base = 16;
    }
  }

  // Unsigned arithmetic keeps the low 32 bits of any number of digits.
  std::uint32_t value = 0;
  for (int digit = DigitValue(file_.Peek(), base); digit >= 0;
       digit = DigitValue(file_.Peek(), base)) {
    value = value * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(digit);
    anyDigit = true;
    file_.Skip();
  }
  if (!anyDigit) return false;
  destination = static_cast<std::int32_t>(negative ? 0u - value : value);
  return true;
}
