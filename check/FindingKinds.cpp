// The table of kinds of finding: one row for each, in the order of FindingKind.
#include "FindingKinds.h"

#include <iterator>

namespace {

// ORDER KINDS: as FindingKind.
constexpr FindingKindRow kRows[] = {
    {FindingKind::UnknownWord, "unknown-word", HintRule::Sometimes},
    {FindingKind::CapitalLetters, "capital-letters", HintRule::Always},
    {FindingKind::NoComments, "no-comments", HintRule::Sometimes},
    {FindingKind::NoLoops, "no-loops", HintRule::Sometimes},
    {FindingKind::NoProcedures, "no-procedures", HintRule::Never},
    {FindingKind::PlainWords, "plain-words", HintRule::Sometimes},
    {FindingKind::PythonProgram, "python-program", HintRule::Never},
    {FindingKind::NoVariables, "no-variables", HintRule::Never},
    {FindingKind::NoElse, "no-else", HintRule::Never},
    {FindingKind::MissingNumber, "missing-number", HintRule::Never},
    {FindingKind::ColourName, "colour-name", HintRule::Always},
    {FindingKind::ColourRange, "colour-range", HintRule::Never},
    {FindingKind::ColourSeparators, "colour-separators", HintRule::Always},
    {FindingKind::MissingParen, "missing-paren", HintRule::Always},
    {FindingKind::MissingOpenParen, "missing-open-paren", HintRule::Sometimes},
    {FindingKind::WrongParen, "wrong-paren", HintRule::Always},
    {FindingKind::TypedWithoutShift, "typed-without-shift", HintRule::Always},
    {FindingKind::NoCalculating, "no-calculating", HintRule::Sometimes},
    {FindingKind::OctalNumber, "octal-number", HintRule::Sometimes},
    {FindingKind::NumberTooBig, "number-too-big", HintRule::Never},
    {FindingKind::DecimalNumber, "decimal-number", HintRule::Sometimes},
    {FindingKind::UnitAfterNumber, "unit-after-number", HintRule::Always},
    {FindingKind::LetterInNumber, "letter-in-number", HintRule::Always},
    {FindingKind::IfNotALoop, "if-not-a-loop", HintRule::Sometimes},
    {FindingKind::IfPassesOver, "if-passes-over", HintRule::Never},
    {FindingKind::LookAlikeCharacter, "look-alike-character", HintRule::Sometimes},
    {FindingKind::Utf16File, "utf16-file", HintRule::Never},
    {FindingKind::WordProcessorFile, "word-processor-file", HintRule::Never},
    {FindingKind::NumberedLines, "numbered-lines", HintRule::Never},
    {FindingKind::StrayBrace, "stray-brace", HintRule::Never},
    {FindingKind::ExtraParen, "extra-paren", HintRule::Always},
    {FindingKind::OpenBrace, "open-brace", HintRule::Never},
    {FindingKind::WordCut, "word-cut", HintRule::Never},
    {FindingKind::ParenCountStop, "paren-count-stop", HintRule::Never},
    {FindingKind::MoveLimitStop, "move-limit-stop", HintRule::Never},
    {FindingKind::NothingDrawn, "nothing-drawn", HintRule::Sometimes},
    {FindingKind::OffPicture, "off-picture", HintRule::Never},
};

// Compares each row's kind with its index while compiling. With ColourName and ColourRange
// swapped, index 10 would hold kind 11 and the result would be false.
constexpr bool InOrder() {
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    if (static_cast<std::size_t>(kRows[i].Kind) != i) return false;
  }
  return true;
}
// RowOf relies on this order, so a row in the wrong place stops the build instead of giving a
// finding another kind's name and hint rule. A new kind needs its row at the same position as in
// the enum.
static_assert(InOrder(), "kRows must follow the order of FindingKind");

}  // namespace

// The span looks straight into the constant table, which lives as long as the program, so callers
// may keep it and no rows are copied.
std::span<const FindingKindRow> FindingKinds() {
  return kRows;
}

// The kind's number is the index of its row, with no search and no check of the bound: ColourName
// is 10 and gives the row "colour-name". The kind must therefore be one that has a row; a number
// cast from elsewhere could read past the table. The reference stays valid for the whole run.
const FindingKindRow& RowOf(FindingKind kind) {
  return kRows[static_cast<std::size_t>(kind)];
}
