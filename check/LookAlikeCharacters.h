// Characters that look like ones the language uses, or like nothing, and come into programs
// pasted from documents and web pages: each with what to type instead (its Unicode name stands
// beside it in the table).
#pragma once

#include <cstddef>
#include <optional>
#include <string>

struct LookAlike {
  char32_t CodePoint;
  const char* Instead;  // what to type instead, "" for nothing
};

// The entry for a code point, or nullptr.
const LookAlike* FindLookAlike(char32_t codePoint);

// The UTF-8 character that begins at text[at]: its code point and length in bytes, or nullopt
// for a byte that begins no well-formed character.
struct DecodedCharacter {
  char32_t CodePoint;
  std::size_t Length;
};
std::optional<DecodedCharacter> DecodeUtf8(const std::string& text, std::size_t at);

// "U+2212".
std::string CodePointName(char32_t codePoint);

// Whether a code point is a Latin letter with an accent (U+00C0 to U+024F, less the two signs
// among them).
bool IsAccentedLetter(char32_t codePoint);
