#include "CommandReader.h"

#include <array>
#include <cstring>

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

// What the fast paths need to know of a byte. Carriage returns are dropped by the text rules;
// within white space that changes nothing, elsewhere the slow path deals with them, as with
// 0x1A (the end of the input) and zero bytes (which end a word but are no white space).
enum ByteClass : unsigned char { kWordByte, kSpaceByte, kCarriageReturn, kSpecialByte };

constexpr std::array<ByteClass, 256> MakeByteClasses() {
  std::array<ByteClass, 256> classes{};
  for (const int space : {' ', '\t', '\n', '\v', '\f'}) classes[space] = kSpaceByte;
  classes['\r'] = kCarriageReturn;
  classes[0x1A] = kSpecialByte;
  classes[0] = kSpecialByte;
  return classes;
}
constexpr auto kByteClasses = MakeByteClasses();

// Past white space and carriage returns.
const unsigned char* SkipSpace(const unsigned char* p, const unsigned char* end) {
  while (p < end && (kByteClasses[*p] == kSpaceByte || kByteClasses[*p] == kCarriageReturn)) ++p;
  return p;
}

// Whether what follows a word or a number at p ends it for certain: white space, or carriage
// returns and then white space. Anything else (the buffer's end among it) is for the slow path.
bool EndsForCertain(const unsigned char* p, const unsigned char* end) {
  while (p < end && kByteClasses[*p] == kCarriageReturn) ++p;
  return p < end && kByteClasses[*p] == kSpaceByte;
}

}  // namespace

// The fast paths take a word or a number straight from the reader's buffer when it lies there
// whole, with nothing the text rules treat specially; everything else goes the slow way, one
// character at a time, from where the reader stands.
bool CommandReader::ReadWord() {
  const std::span<const unsigned char> block = file_.Block();
  const unsigned char* const start = block.data();
  const unsigned char* const end = start + block.size();
  const unsigned char* p = SkipSpace(start, end);
  const unsigned char* q = p;
  while (q < end && kByteClasses[*q] == kWordByte) ++q;
  const auto length = static_cast<std::size_t>(q - p);
  if (length == 0 || length >= kWordCapacity || !EndsForCertain(q, end)) return ReadWordSlowly();
  if (trackPlaces_) wordOffset_ = file_.Offset() + static_cast<std::uint64_t>(p - start);
  std::memcpy(currentWord_, p, length);
  currentWord_[length] = '\0';
  wordCut_ = false;
  file_.Consume(static_cast<std::size_t>(q - start));
  return true;
}

bool CommandReader::ReadNumber(std::int32_t& destination) {
  const std::span<const unsigned char> block = file_.Block();
  const unsigned char* const start = block.data();
  const unsigned char* const end = start + block.size();
  const unsigned char* p = SkipSpace(start, end);
  bool negative = false;
  if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
  // Decimal only: a leading zero (octal, hexadecimal) goes the slow way.
  if (p == end || *p < '1' || *p > '9') return ReadNumberSlowly(destination);
  std::uint32_t value = 0;
  for (; p < end && *p >= '0' && *p <= '9'; ++p) value = value * 10 + (*p - '0');
  // A digit after carriage returns would continue the number.
  const unsigned char* after = p;
  while (after < end && kByteClasses[*after] == kCarriageReturn) ++after;
  if (after == end || (*after >= '0' && *after <= '9') || kByteClasses[*after] == kSpecialByte) {
    if (after == end || after != p) return ReadNumberSlowly(destination);
  }
  destination = static_cast<std::int32_t>(negative ? 0u - value : value);
  file_.Consume(static_cast<std::size_t>(p - start));
  return true;
}

void CommandReader::SkipWhiteSpace() {
  while (IsWhiteSpace(file_.Peek())) file_.Skip();
}

bool CommandReader::ReadWordSlowly() {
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

bool CommandReader::ReadNumberSlowly(std::int32_t& destination) {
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
