// Every kind of finding the check makes, as a typed value with one row in the table of kinds: its
// stable name, which the reports give and the manual page lists in this order (a test holds the
// page to it), and whether its findings carry a hint (a test holds the findings to it).
#pragma once

#include <cstdint>
#include <span>

// ORDER KINDS: as the rows of the table in FindingKinds.cpp and the manual page's list.
enum class FindingKind : std::uint8_t {
  UnknownWord,  // a word that is no command, or another language's word that runs as one it does
                // not mean (pravo(90)); a hint where another turtle language's word, a Czech word
                // or a typo is behind it
  CapitalLetters,  // a command written in capitals: commands are small letters
  NoComments,  // //, # or ; taken for a comment: read as words, swallowing what follows; a note in
               // brackets, (okno): a word, or a command where it begins as one
  NoLoops,     // repeat, while, for: there are no loops
  NoProcedures,      // to square ... end: there are no procedures
  PlainWords,        // a line of words for people (a name, the task) read as commands
  PythonProgram,     // a Python program (import turtle), said once
  NoVariables,       // x=50, f(x): there are no variables
  NoElse,            // else: there is none
  MissingNumber,     // a command without its number (or a colour without all three)
  ColourName,        // a colour written as a name or as #rrggbb
  ColourRange,       // a colour component outside 0 to 255, limited
  ColourSeparators,  // a colour's numbers apart by blanks, ";", "." or "/", or in "[ ]" or "{ }"
  MissingParen,      // a command whose ")" is missing (reported once the run shows it)
  MissingOpenParen,  // a command word whose "(" is missing: it runs into the next word
  WrongParen,  // "]", ";", "}", "(" for ")" or a key beside the brackets' (ú, ů, §, ¨, ´, ˇ) or
               // of the top row (/, %, =) where a bracket belongs
  TypedWithoutShift,  // ě š č ř ž ý á í é where digits belong: the number row without Shift
  NoCalculating,      // a sum or 2e2 where a number belongs
  OctalNumber,        // a leading zero that makes a number octal and changes it
  NumberTooBig,       // a number beyond 32 bits, and the value it becomes
  DecimalNumber,      // a decimal point or comma: numbers are whole
  UnitAfterNumber,    // a unit (px, cm, ...) or a degree sign after a number
  LetterInNumber,     // the letter O for a zero in a number
  IfNotALoop,         // if(n) with n of 2 or more: its block runs once
  IfPassesOver,       // if(0) with no block right after it, or one that no "}" closes
  LookAlikeCharacter,  // a character that looks like another (U+2212, U+00A0, a byte order mark,
                       // full-width parentheses, curly quotes, accented letters)
  Utf16File,           // a file saved as UTF-16: no command can be read
  WordProcessorFile,   // a file saved by a word processor (RTF, .docx, .odt)
  NumberedLines,       // lines numbered as a list (1. p(2)), said once
  StrayBrace,          // a "}" that closes no block
  ExtraParen,          // a ")" too many after a command's own, which the run counts as a word
  OpenBrace,           // a "{" still open at the end
  WordCut,             // a word longer than 255 characters
  ParenCountStop,  // the count of ")" ends the run early where no finding explains it (braces, no
                   // ")"); otherwise the note of its cause says so
  MoveLimitStop,   // the move limit ends the run early
  NothingDrawn,    // the run put no pixel on the picture, or only white ones, and why
  OffPicture
};

// Whether a kind's findings say what to write in the span's place.
enum class HintRule : std::uint8_t {
  Always,     // every finding of the kind has a hint
  Sometimes,  // where the check can tell what was meant
  Never,      // the mistake has no one right text, or is not the pupil's to mend at its place
};

struct FindingKindRow {
  FindingKind Kind;
  const char* Name;  // "unknown-word": stable, since readers of the JSON report go by it
  HintRule Hint;
};

// Every kind, in the order of FindingKind.
std::span<const FindingKindRow> FindingKinds();
const FindingKindRow& RowOf(FindingKind kind);
inline const char* KindName(FindingKind kind) {
  return RowOf(kind).Name;
}
