// The sheet's own line breaking: cairo's text calls draw one line as they are given it, so text
// is cut into lines here, measured a character at a time.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// How far a character moves the pen along the line, in the units of the width.
using CharacterAdvance = std::function<double(char32_t)>;

// The text cut into lines no wider than width: at each line feed, else at the last space that
// fits (the space itself dropped), and within a word only where the word alone is wider than a
// line, never before a combining mark. A line keeps the spaces it begins with (a program's
// indent) but not those it ends in. Every line but an empty paragraph's holds at least one
// character, so a width too small for any still ends. The lines are UTF-8 that cairo takes: a
// byte that is no UTF-8 becomes U+FFFD, a tab a space, a carriage return nothing, and any other
// control character U+FFFD; a space with a combining mark on it is a no-break space. An empty
// text has no lines.
std::vector<std::string> WrapText(std::string_view text, double width,
                                  const CharacterAdvance& advance);

// The width of a line as WrapText measures it.
double LineWidth(std::string_view line, const CharacterAdvance& advance);

// The code point as UTF-8.
std::string Utf8Of(char32_t point);

// A mark drawn over the character before it, which a line break must not part from it.
bool IsCombiningMark(char32_t point);
