// Characters that look like ones the language uses, or like nothing, and come into programs
// pasted from documents and web pages: each with what to type instead (its Unicode name stands
// beside it in the table).
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "Utf8.h"

struct LookAlike {
  char32_t CodePoint;
  const char* Instead;  // what to type instead, "" for nothing
};

// The entry for a code point, or nullptr.
const LookAlike* FindLookAlike(char32_t codePoint);

// "U+2212".
std::string CodePointName(char32_t codePoint);

// Whether a code point is a Latin letter with an accent (U+00C0 to U+024F, less the two signs
// among them).
bool IsAccentedLetter(char32_t codePoint);
