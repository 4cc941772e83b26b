// The order of the checks of one word, once the run has carried it out: first what the word is
// (a note in brackets, its characters, no command, a command run together with what follows or
// another language's word), each of which says all there is to say of it; then what the command
// took (its colour or its numbers, and what stands after them) and what an if did.
#include "CheckText.h"
#include "Checks.h"
#include "RunContext.h"

// This word is longer than the run reads.
void ReportWordCut(CheckContext& cx) {
  const Span word = cx.WordSpan();
  Finding finding = cx.At(word, FindingKind::WordCut,
                          Msg("This word is longer than 255 letters: make it shorter."));
  // TRANSLATORS: what is counted are bytes of UTF-8, so a letter with an accent counts twice.
  finding.Note = cx.NoteAt(word, Msg("A letter with an accent counts as two; only the first "
                                     "letters decide what the word does."));
  cx.Report(std::move(finding));
}

void CheckWord(CheckContext& cx, const RunContext& run) {
  const int reportedBefore = cx.Reported;
  if (cx.Cut) ReportWordCut(cx);
  if (!IsPlainName(cx)) {
    if (CheckBracketNote(cx)) return;
    if (CheckCharacters(cx)) return;
    if (cx.Unknown) {
      CheckUnknownWord(cx);
      if (cx.Reported > reportedBefore) ReportRunOnLines(cx);
      return;
    }
    if (cx.Word[0] == '{' || cx.Word[0] == '}') return;
    if (!cx.Cut && CheckRunTogether(cx)) return;
    if (!cx.Cut && CheckOtherWordRunsAsCommand(cx)) return;
  }
  const char command = cx.Word[0];
  if (command == 'c') {
    if (CheckColourSeparators(cx)) return;
    CheckColour(cx);
  } else if (cx.NumberCount > 0 && !cx.Numbers[0].Read) {
    CheckMissingNumber(cx, run);
  }
  for (int i = 0; i < cx.NumberCount; ++i) {
    if (cx.Numbers[i].Read) CheckNumber(cx, cx.Numbers[i]);
  }
  if (cx.NumberCount > 0 && cx.Numbers[cx.NumberCount - 1].Read) {
    CheckAfterNumber(cx, run, cx.Numbers[cx.NumberCount - 1]);
    NoteSpareParen(cx, cx.Numbers[cx.NumberCount - 1]);
  }
  if (command == 'i') CheckIfBlock(cx);
  if (cx.PassedOver) {
    CheckPassedOver(cx);
    CountPassedOverParens(cx, run);
  }
}

// A command's name alone, in step with its source and after no '(' or blank, as most words are:
// the checks of a word's own letters (a note in brackets, its characters, a word run on or
// another language's word) cannot find anything in it, and are passed over.
bool IsPlainName(const CheckContext& cx) {
  if (cx.Cut || cx.Unknown || cx.Word.empty() || CommandPrefix(cx.Word).size() != cx.Word.size()) {
    return false;
  }
  if (cx.Word.size() > 1 && !cx.Map.InStep(cx.WordOffset, cx.Word.size())) return false;
  const std::uint64_t start = cx.Map.SourceOffset(cx.WordOffset);
  if (start < cx.NoteEnd) return false;
  const std::optional<unsigned char> before =
      start > 0 ? cx.Bytes->At(start - 1) : std::optional<unsigned char>();
  return !before || *before == '\n' || (*before != '(' && !IsBlank(*before));
}
