// The stop: where the count of ")" ends the run early, told in the note of the mistake that cost
// the run a word, or as a finding of its own where no finding explains it.
#include <algorithm>
#include <cstring>

#include "CheckText.h"
#include "Checks.h"

// The count of ")" ended the run: the note of the mistake that cost it a word says so; where no
// finding explains the stop, it is a finding of its own.
void ReportStop(CheckContext& cx) {
  if (!cx.ParenStop || cx.Silenced) return;  // a finding on the whole file says all
  const Span& next = cx.ParenStop->Next;
  // A stop before nothing but the rest of a mistake already reported changes nothing more.
  if (cx.ParenStop->BeforeLeftOver && cx.WordsPastStop == 1) return;
  if (cx.FirstCause) {
    auto explains = [&](const HeldFinding& held) {
      return held.Origin == cx.FirstCause->Word && held.Found.Kind != FindingKind::WordCut;
    };
    const auto cause = std::find_if(cx.Held.begin(), cx.Held.end(), explains);
    if (cause != cx.Held.end()) {
      std::optional<FindingNote>& note = cause->Found.Note;
      // What the mistake swallowed stays in its note, with the stop it leads to.
      if (note && std::strcmp(note->Text.Id, SwallowedMessage().Id) == 0) {
        Message both =
            Msg("It swallows '{word}' on line {line}, so the program stops early, at "
                "'{stop}' on line {stopLine}.");
        both.Arguments = note->Text.Arguments;
        note->Text = both.With("stop", Shortened(next.Text))
                         .With("stopLine", static_cast<std::int64_t>(next.Place.Line));
        return;
      }
      note = cx.NoteAt(next, Msg("So the program has one ')' too few and stops early, "
                                 "at '{word}' on line {line}.")
                                 .With("word", Shortened(next.Text))
                                 .With("line", static_cast<std::int64_t>(next.Place.Line)));
      return;
    }
  }
  if (cx.WordsRead == cx.WordsPastStop) {
    cx.NothingDrawnSaid = true;
    Finding finding =
        cx.At(next, FindingKind::ParenCountStop,
              Msg("The program has no ')', so nothing runs: write commands like f(100)."));
    finding.Note = cx.NoteAt(next, Msg("The program carries out one word for each ')' it has."));
    cx.Report(std::move(finding));
    return;
  }
  // The word the run stops at, where a finding on it says what is wrong with it.
  const auto atStop = std::find_if(cx.Held.begin(), cx.Held.end(), [&](const HeldFinding& held) {
    return held.Origin == cx.ParenStop->Offset && held.Found.Kind != FindingKind::WordCut;
  });
  if (atStop != cx.Held.end()) {
    atStop->Found.Note = cx.NoteAt(next, StopCountNote(cx));
    return;
  }
  Finding finding = cx.At(next, FindingKind::ParenCountStop, StopMessage(cx));
  finding.Note = cx.NoteAt(next, StopCountNote(cx));
  cx.Report(std::move(finding));
}

Message StopCountNote(const CheckContext& cx) {
  return Msg("The program carries out one word for each ')', and it has {count}: '{word}' and all "
             "after it are left out.")
      .With("count", cx.ParenStop->Count)
      .With("word", Shortened(cx.ParenStop->Next.Text));
}

// Where the count of ')' ends the run: the first mistake that cost it a word, or the braces.
Message StopMessage(const CheckContext& cx) {
  if (!cx.FirstCause) {
    if (cx.BracesRead > 0) {
      return Msg("The program stops here: each '{' and '}' it reads also uses up a ')'.");
    }
    return Msg("The program stops here: it has too few ')'.");
  }
  Message message;
  switch (cx.FirstCause->Kind) {
    case CauseKind::Word:
      message = Msg("The program stops here because '{word}' on line {line} uses up a ')'.");
      break;
    case CauseKind::MissingParen:
      message = Msg("The program stops here: the ')' of '{word}' on line {line} is missing.");
      break;
    case CauseKind::WrongMark:
      message = Msg("The program stops here: on line {line}, '{word}' stands where ')' belongs.");
      break;
    case CauseKind::Character:
      message = Msg("The program stops here because of the character {word} on line {line}.");
      break;
  }
  return message.With("word", cx.FirstCause->Text)
      .With("line", static_cast<std::int64_t>(cx.FirstCause->Line));
}

// The run stopped before offset: at the move limit, which ends it, or at the count of ")", past
// which the rest is read on and the stop told once the whole text is read.
void RunStopped(CheckContext& cx, RunObserver::Stop reason, std::int32_t limit,
                std::uint64_t offset) {
  const Span next = cx.CommandSpan(offset);
  if (reason == RunObserver::Stop::MoveLimit) {
    if (cx.LeftOverFinding) CompleteLeftOver(cx, nullptr);
    if (cx.WordsRead == 0 && limit <= 0) {
      cx.NothingDrawnSaid = true;
      cx.Report(cx.At(next, FindingKind::NothingDrawn,
                      Msg("The move limit is {number}, so nothing is drawn: make it more than 0.")
                          .With("number", limit)));
      return;
    }
    Finding finding =
        cx.At(next, FindingKind::MoveLimitStop,
              Msg("The move limit, {number}, stops the program here.").With("number", limit));
    finding.Note = cx.NoteAt(next, Msg("This command and those after it are not carried out."));
    cx.Report(std::move(finding));
    return;
  }
  // The count of ")": the rest is read on, and the stop told once the whole text is read.
  ReportPendingParens(cx, true);
  cx.ParenStop = StopPlace{limit, offset, next,
                           cx.NextIsLeftOver || (cx.AfterUnknown && LooksLikeNumber(next.Text))};
  cx.PastStop = true;
}
