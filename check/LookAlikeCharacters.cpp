#include "LookAlikeCharacters.h"

#include <cstdio>

namespace {

constexpr LookAlike kLookAlikes[] = {
    {0x00A0, " "},  // NO-BREAK SPACE
    {0x2002, " "},  // EN SPACE
    {0x2003, " "},  // EM SPACE
    {0x2009, " "},  // THIN SPACE
    {0x200B, ""},   // ZERO WIDTH SPACE
    {0x202F, " "},  // NARROW NO-BREAK SPACE
    {0x3000, " "},  // IDEOGRAPHIC SPACE
    {0xFEFF, ""},   // ZERO WIDTH NO-BREAK SPACE
    {0x2010, "-"},  // HYPHEN
    {0x2011, "-"},  // NON-BREAKING HYPHEN
    {0x2012, "-"},  // FIGURE DASH
    {0x2013, "-"},  // EN DASH
    {0x2014, "-"},  // EM DASH
    {0x2212, "-"},  // MINUS SIGN
    {0xFE63, "-"},  // SMALL HYPHEN-MINUS
    {0xFF0D, "-"},  // FULLWIDTH HYPHEN-MINUS
    {0xFF08, "("},  // FULLWIDTH LEFT PARENTHESIS
    {0xFF09, ")"},  // FULLWIDTH RIGHT PARENTHESIS
    {0xFF0C, ","},  // FULLWIDTH COMMA
    {0xFF5B, "{"},  // FULLWIDTH LEFT CURLY BRACKET
    {0xFF5D, "}"},  // FULLWIDTH RIGHT CURLY BRACKET
    {0x2018, ""},   // LEFT SINGLE QUOTATION MARK
    {0x2019, ""},   // RIGHT SINGLE QUOTATION MARK
    {0x201C, ""},   // LEFT DOUBLE QUOTATION MARK
    {0x201D, ""},   // RIGHT DOUBLE QUOTATION MARK
    {0x201E, ""},   // DOUBLE LOW-9 QUOTATION MARK
    {0x00B0, ""},   // DEGREE SIGN
    {0x00B4, ""},   // ACUTE ACCENT
    {0x2024, "."},  // ONE DOT LEADER
    {0x0430, "a"},  // CYRILLIC SMALL LETTER A
    {0x0441, "c"},  // CYRILLIC SMALL LETTER ES
    {0x0440, "p"},  // CYRILLIC SMALL LETTER ER
    {0x043E, "o"},  // CYRILLIC SMALL LETTER O
    {0x0456, "i"},  // CYRILLIC SMALL LETTER BYELORUSSIAN-UKRAINIAN I
    {0xFF10, "0"},  // FULLWIDTH DIGIT ZERO
    {0xFF11, "1"},  // FULLWIDTH DIGIT ONE
};

}  // namespace

const LookAlike* FindLookAlike(char32_t codePoint) {
  for (const LookAlike& entry : kLookAlikes) {
    if (entry.CodePoint == codePoint) return &entry;
  }
  return nullptr;
}

std::string CodePointName(char32_t codePoint) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(codePoint));
  return text;
}

bool IsAccentedLetter(char32_t codePoint) {
  return codePoint >= 0xC0 && codePoint <= 0x24F && codePoint != 0xD7 && codePoint != 0xF7;
}
