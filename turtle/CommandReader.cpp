#include "CommandReader.h"

#include <array>
#include <bit>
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

// What the fast paths need to know of a byte, as bits. Carriage returns are dropped by the text
// rules: within white space that changes nothing, elsewhere the slow path deals with them, as
// with 0x1A (the end of the input) and zero bytes (which end a word but are no white space).
enum ByteClass : unsigned char {
  kWordByte = 0,
  kSpaceByte = 1,       // white space
  kCarriageReturn = 2,  // passed over with white space
  kSpecialByte = 4,
  kSkipped = kSpaceByte | kCarriageReturn,
};

constexpr std::array<unsigned char, 256> MakeByteClasses() {
  std::array<unsigned char, 256> classes{};
  for (const int space : {' ', '\t', '\n', '\v', '\f'}) classes[space] = kSpaceByte;
  classes['\r'] = kCarriageReturn;
  classes[0x1A] = kSpecialByte;
  classes[0] = kSpecialByte;
  return classes;
}
constexpr auto kByteClasses = MakeByteClasses();

// Past white space and carriage returns.
const unsigned char* SkipSpace(const unsigned char* p, const unsigned char* end) {
  while (p < end && (kByteClasses[*p] & kSkipped)) ++p;
  return p;
}

// Whether what follows a word or a number at p ends it for certain: white space, or carriage
// returns and then white space. Anything else (the buffer's end among it) is for the slow path.
bool EndsForCertain(const unsigned char* p, const unsigned char* end) {
  while (p < end && kByteClasses[*p] == kCarriageReturn) ++p;
  return p < end && kByteClasses[*p] == kSpaceByte;
}

// Copies a word of length bytes from p, which has at least `room` readable bytes, and ends it
// with a zero. Most words are a letter or two: when the buffer has room, a fixed 16 bytes are
// copied, which costs less than a copy of any length.
void CopyWord(char* to, const unsigned char* p, std::size_t length, std::size_t room) {
  constexpr std::size_t kShort = 16;
  if (length < kShort && room >= kShort) {
    std::memcpy(to, p, kShort);
  } else {
    std::memcpy(to, p, length);
  }
  to[length] = '\0';
}

// Eight bytes from p as a number whose lowest byte is p[0], whatever the processor's order.
std::uint64_t LoadEightBytes(const unsigned char* p) {
  std::uint64_t bytes;
  std::memcpy(&bytes, p, sizeof bytes);
  if constexpr (std::endian::native == std::endian::big) bytes = __builtin_bswap64(bytes);
  return bytes;
}

// The value of the leading decimal digits among eight bytes (p[0] in the lowest), and how many
// there are, without a branch per digit: a byte is a digit when both it and it plus 6 have 3 as
// their high half. What a carry or a borrow does to the bytes past the first non-digit is
// masked away.
std::uint32_t LeadingDigits(std::uint64_t bytes, int& count) {
  constexpr std::uint64_t kHigh = 0xF0F0F0F0F0F0F0F0u, kThrees = 0x3030303030303030u;
  const std::uint64_t notDigit =
      ((bytes & kHigh) ^ kThrees) | (((bytes + 0x0606060606060606u) & kHigh) ^ kThrees);
  count = notDigit == 0 ? 8 : std::countr_zero(notDigit) / 8;
  if (count == 0) return 0;
  // The digits moved to the top, the first one highest, then combined in pairs, fours, eights.
  std::uint64_t digits = (bytes & 0x0F0F0F0F0F0F0F0Fu) << (8 * (8 - count));
  digits = (digits * 10 + (digits >> 8)) & 0x00FF00FF00FF00FFu;
  digits = (digits * 100 + (digits >> 16)) & 0x0000FFFF0000FFFFu;
  digits = (digits * 10000 + (digits >> 32)) & 0xFFFFFFFFu;
  return static_cast<std::uint32_t>(digits);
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
  CopyWord(currentWord_, p, length, static_cast<std::size_t>(end - p));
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
  if (end - p >= 8) {
    int count;
    value = LeadingDigits(LoadEightBytes(p), count);
    p += count;
  }
  for (; p < end && *p >= '0' && *p <= '9'; ++p) value = value * 10 + (*p - '0');
  // A digit after carriage returns would continue the number.
  const unsigned char* after = p;
  while (after < end && kByteClasses[*after] == kCarriageReturn) ++after;
  if (after == end || (*after >= '0' && *after <= '9') || kByteClasses[*after] == kSpecialByte) {
    if (after == end || after != p) return ReadNumberSlowly(destination);
  }
  destination = static_cast<std::int32_t>(negative ? 0u - value : value);
  file_.Consume(static_cast<std::size_t>(p - start));
  if (trackPlaces_) numberEnd_ = file_.Offset();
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
  // Where the number ends, kept after each character taken: a later Peek may pass over carriage
  // returns.
  std::uint64_t end = 0;
  if (file_.Peek() == '0') {
    file_.Skip();
    end = file_.Offset();
    anyDigit = true;
    base = 8;
    if (const int c = file_.Peek(); c == 'x' || c == 'X') {
      file_.Skip();
      end = file_.Offset();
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
    end = file_.Offset();
  }
  if (!anyDigit) return false;
  numberEnd_ = end;
  destination = static_cast<std::int32_t>(negative ? 0u - value : value);
  return true;
}
