/*
 * Cuts a learner's text at whole UTF-8 letters and reads the words and numbers at its start, so
 * that checks can quote them or look them up. The cutting functions share one search back from the
 * end for a letter that is not complete. The readers go forward from the first byte and stop at
 * the first one that does not fit, giving back what they have by then. No state is kept between
 * calls, and a reader that finds nothing says so with an empty string, a 0 or a count of 0.
 */
#include "CheckText.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "LookAlikeCharacters.h"

namespace {

// In UTF-8 the bytes after a letter's first have 10 as their top two bits, 0x80 to 0xBF.
bool IsContinuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Where the letter that the end of text cuts begins, and how many bytes it lacks.
struct CutLetter {
  std::size_t Begin;
  std::size_t Missing;
};

// Steps back over at most three continuation bytes, as a letter has four bytes at most, and asks
// the byte before them how long the letter should be. For a text ending in E2 82 the first byte
// promises 3 and 2 are there, so 1 is missing.
std::optional<CutLetter> LetterCutAtEnd(std::string_view text) {
  std::size_t lead = text.size();
  while (lead > 0 && text.size() - lead < 3 && IsContinuation(text[lead - 1])) --lead;
  // The text is empty or holds nothing but continuation bytes, so no letter begins in it.
  if (lead == 0) return std::nullopt;
  --lead;
  const auto first = static_cast<unsigned char>(text[lead]);
  // ASCII, stray continuation bytes and the bytes that never begin a letter (C0, C1, F5 and up)
  // get length 0, which the test below takes as nothing cut.
  const std::size_t length = first >= 0xC2 && first < 0xE0   ? 2
                             : first >= 0xE0 && first < 0xF0 ? 3
                             : first >= 0xF0 && first < 0xF5 ? 4
                                                             : 0;
  const std::size_t present = text.size() - lead;
  if (present >= length) return std::nullopt;
  return CutLetter{lead, length - present};
}

}  // namespace

std::size_t CutLetterRest(std::string_view text) {
  const auto cut = LetterCutAtEnd(text);
  return cut ? cut->Missing : 0;
}

std::size_t WholeLettersLength(std::string_view text) {
  const auto cut = LetterCutAtEnd(text);
  return cut ? cut->Begin : text.size();
}

std::string Shortened(const std::string& text) {
  constexpr std::size_t kLongest = 24;
  if (text.size() <= kLongest) return text;
  // text[cut] is the first byte left out. If a two-byte letter stands at 23 and 24, the cut moves
  // back to 23 and the whole letter goes. The "..." comes on top, so a result can have 27 bytes.
  std::size_t cut = kLongest;
  // Back to the first byte of the character the cut would fall into.
  while (cut > 0 && IsContinuation(text[cut])) --cut;
  return text.substr(0, cut) + "...";
}

std::string LeadingLetters(const std::string& text) {
  std::string letters;
  for (const char c : text) {
    // The cast matters: std::isalpha is undefined for a negative char, which a byte from 0x80 up
    // can be.
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    letters += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return letters;
}

char FoldedLetter(char32_t codePoint) {
  // Czech letters with accents and the letters they are written on, small and capital.
  static constexpr std::pair<char32_t, char> kAccented[] = {
      {0xE1, 'a'},  {0x10D, 'c'}, {0x10F, 'd'}, {0xE9, 'e'},  {0x11B, 'e'}, {0xED, 'i'},
      {0x148, 'n'}, {0xF3, 'o'},  {0x159, 'r'}, {0x161, 's'}, {0x165, 't'}, {0xFA, 'u'},
      {0x16F, 'u'}, {0xFD, 'y'},  {0x17E, 'z'}, {0xC1, 'a'},  {0x10C, 'c'}, {0x10E, 'd'},
      {0xC9, 'e'},  {0x11A, 'e'}, {0xCD, 'i'},  {0x147, 'n'}, {0xD3, 'o'},  {0x158, 'r'},
      {0x160, 's'}, {0x164, 't'}, {0xDA, 'u'},  {0x16E, 'u'}, {0xDD, 'y'},  {0x17D, 'z'}};
  // The bound comes first because std::isalpha takes only values of an unsigned char.
  if (codePoint < 0x80 && std::isalpha(static_cast<int>(codePoint))) {
    return static_cast<char>(std::tolower(static_cast<int>(codePoint)));
  }
  for (const auto& [accented, plain] : kAccented) {
    if (accented == codePoint) return plain;
  }
  return 0;
}

std::string FoldedLetters(const std::string& text) {
  std::string letters;
  for (std::size_t at = 0; at < text.size();) {
    const auto character = DecodeUtf8(text, at);
    const char letter = character ? FoldedLetter(character->CodePoint) : 0;
    // Bytes that do not decode give 0 as well, so past this line character holds a value.
    if (letter == 0) break;
    letters += letter;
    at += character->Length;
  }
  return letters;
}

std::size_t LineNumberLength(const std::string& line) {
  std::size_t at = 0;
  while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
  const std::size_t digits = at;
  while (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at]))) ++at;
  // A blank must follow the mark, so "1.5" is no line number, nor is "12." at the end of the line.
  if (at == digits || at + 1 >= line.size() || (line[at] != '.' && line[at] != ')')) return 0;
  // The length takes in the mark but not the blank after it: "12. f(1)" gives 3.
  return line[at + 1] == ' ' || line[at + 1] == '\t' ? at + 1 : 0;
}

std::string NumberAfterLetters(const std::string& text) {
  std::size_t at = 0;
  // Letters with accents are of more than one byte, each of them at or above 0x80.
  while (at < text.size() && (std::isalpha(static_cast<unsigned char>(text[at])) ||
                              static_cast<unsigned char>(text[at]) >= 0x80)) {
    ++at;
  }
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '(')) ++at;
  std::string number;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) number += text[at++];
  const std::size_t digits = at;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
    number += text[at++];
  }
  // A sign with no digit after it gives "", not the sign.
  return at == digits ? "" : number;
}

WrittenNumbers ColourNumbersAfterLetters(const std::string& text) {
  WrittenNumbers written;
  std::size_t at = 0;
  while (at < text.size() && (std::isalpha(static_cast<unsigned char>(text[at])) ||
                              static_cast<unsigned char>(text[at]) >= 0x80)) {
    ++at;
  }
  while (at < text.size() && IsBlank(static_cast<unsigned char>(text[at]))) ++at;
  if (at < text.size() && (text[at] == '(' || text[at] == '[' || text[at] == '{')) {
    written.Open = text[at++];
  }
  while (written.Count < 3) {
    int separators = 0, commas = 0;
    while (at < text.size() && std::string_view(" \t,;./").find(text[at]) != std::string::npos) {
      // Blanks do not count as separators: "255 , 0" has one comma and keeps OnlyCommas, while
      // "255 0" has none and clears it.
      if (!IsBlank(static_cast<unsigned char>(text[at]))) ++separators;
      if (text[at] == ',') ++commas;
      ++at;
    }
    if (written.Count > 0 && (separators != 1 || commas != 1)) written.OnlyCommas = false;
    std::string number;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) number += text[at++];
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
      number += text[at++];
    }
    // A lone sign ends the reading too, and End stays at the last number taken.
    if (number.empty() || !std::isdigit(static_cast<unsigned char>(number.back()))) break;
    written.Numbers[written.Count++] = number;
    written.End = at;
  }
  return written;
}

std::string ColourNumbersAsWritten(const std::string& text) {
  const WrittenNumbers written = ColourNumbersAfterLetters(text);
  if (written.Count != 3) return "";
  return written.Numbers[0] + "," + written.Numbers[1] + "," + written.Numbers[2];
}

bool LooksLikeNumber(const std::string& text) {
  if (text.empty()) return false;
  const auto first = static_cast<unsigned char>(text[0]);
  return std::isdigit(first) || ((first == '-' || first == '+') && text.size() > 1 &&
                                 std::isdigit(static_cast<unsigned char>(text[1])));
}

std::uint64_t DecimalValue(const std::string& digits) {
  std::uint64_t value = 0;
  for (const char c : digits) {
    // A sign is no digit, so "-5" gives 0; callers pass the digits alone.
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    // Bounding the value at every digit keeps the next multiplication by 10 far within 64 bits,
    // however many digits there are.
    value = std::min<std::uint64_t>(value * 10 + static_cast<std::uint64_t>(c - '0'), 1ull << 40);
  }
  return value;
}
