// UTF-8 as the reader of a report takes it, for the tests and harnesses that judge what the
// program writes: written out here rather than taken from the code whose output it judges.
#pragma once

#include <cstddef>
#include <string_view>

// The length of the well-formed UTF-8 character at text[at], or 0 for a byte that begins none:
// a stray continuation byte, an overlong form, a surrogate or a code point past U+10FFFF.
inline std::size_t Utf8Length(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead < 0x80   ? 1
                             : lead < 0xC2 ? 0
                             : lead < 0xE0 ? 2
                             : lead < 0xF0 ? 3
                             : lead < 0xF5 ? 4
                                           : 0;
  if (length == 0 || text.size() - at < length) return 0;
  char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return 0;
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  if ((length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000) ||
      codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
    return 0;
  }
  return length;
}

inline bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = Utf8Length(text, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

// Whether text holds U+FFFD, the character that stands for bytes that were no UTF-8.
inline bool HoldsReplacement(std::string_view text) {
  return text.find("\xEF\xBF\xBD") != std::string_view::npos;
}

inline bool IsContinuationByte(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The continuation bytes text begins with, and the first bytes of a letter it ends with that
// lack the rest: what a cut out of a longer text leaves of the letters at its ends.
inline std::string_view LeadingContinuation(std::string_view text) {
  std::size_t length = 0;
  while (length < text.size() && length < 3 && IsContinuationByte(text[length])) ++length;
  return text.substr(0, length);
}

inline std::string_view TrailingLetterStart(std::string_view text) {
  std::size_t lead = text.size();
  while (lead > 0 && text.size() - lead < 3 && IsContinuationByte(text[lead - 1])) --lead;
  if (lead == 0) return {};
  const auto first = static_cast<unsigned char>(text[lead - 1]);
  const std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : 2;
  if (first < 0xC2 || first >= 0xF5 || text.size() - (lead - 1) >= length) return {};
  return text.substr(lead - 1);
}

// Whether text begins with the rest of a letter or ends with the first bytes of one: a piece of
// well-formed UTF-8 cut out of its text.
inline bool CutsALetter(std::string_view text) {
  return !LeadingContinuation(text).empty() || !TrailingLetterStart(text).empty();
}
