// How --check quotes what a learner wrote: as it stands in the source, shortened at a whole
// UTF-8 character with "..." when long, and the small pieces of the source its checks look at.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A piece of the program as a message quotes it: shortened past 24 bytes, at the end of a whole
// character, with "...".
std::string Shortened(const std::string& text);

// How many bytes of the letter that the end of text cuts are still to come: 0 when text ends on
// a whole letter, or on a byte that begins none.
std::size_t CutLetterRest(std::string_view text);

// The length of text up to the letter its end cuts, so that what is kept ends on a whole letter.
std::size_t WholeLettersLength(std::string_view text);

// The leading ASCII letters of text, in small letters ("FORWARD100" gives "forward").
std::string LeadingLetters(const std::string& text);

// An ASCII letter or a Czech one in small letters and without its accent ('Ř' gives 'r'); 0 for
// any other character.
char FoldedLetter(char32_t codePoint);

// The leading letters of text, Czech ones among them, in small letters and without their
// accents ("Dopředu(50)" gives "dopredu"), for looking words up.
std::string FoldedLetters(const std::string& text);

// The length of a line's number as a list numbers it ("12. " or "3) "), with the blanks before
// it; 0 where the line has none.
std::size_t LineNumberLength(const std::string& line);

// The first whole number in text after its leading letters, blanks and a "(", with its sign:
// "fd 100" and "rt(-90)" give "100" and "-90"; "" when there is none.
std::string NumberAfterLetters(const std::string& text);

// A colour's numbers as written after its command's letters: up to three whole numbers after a
// "(", "[" or "{", each kept as written, with any of blanks, ",", ";", "." or "/" between them
// ("c(255 0 0)" gives "255", "0", "0"). Reading stops at anything else.
struct WrittenNumbers {
  std::string Numbers[3];
  int Count = 0;
  bool OnlyCommas = true;  // every separator is one comma, blanks beside it aside
  char Open = 0;           // the bracket before them, 0 for none
  std::size_t End = 0;     // where the last number ends in the text
};
WrittenNumbers ColourNumbersAfterLetters(const std::string& text);
// Those numbers with commas between, as a colour's command takes them ("255,0,0"); "" where
// there are not three.
std::string ColourNumbersAsWritten(const std::string& text);

// Whether text is a number as the reader would take it: digits, with a sign before them.
bool LooksLikeNumber(const std::string& text);

// The command a word begins with, as the run dispatches it: "ri", "f", ...; "" for none.
// The view is of the names' own text, never of letters, and asks for no memory: it is taken for
// nearly every word.
inline std::string_view CommandPrefix(std::string_view letters) {
  if (letters.starts_with("if")) return "if";
  if (letters.starts_with("ri")) return "ri";
  constexpr std::string_view kOneLetter = "lpfc";
  const std::size_t at = letters.empty() ? std::string_view::npos : kOneLetter.find(letters[0]);
  return at == std::string_view::npos ? std::string_view() : kOneLetter.substr(at, 1);
}

// The value of decimal digits, up to the first other character, held at a bound past any 32-bit
// number.
std::uint64_t DecimalValue(const std::string& digits);

// Whether a byte is one of those the command file's words never hold.
inline bool IsBlank(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
