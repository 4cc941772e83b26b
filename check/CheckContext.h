// What every check of --check reads and reports through: the word the run read last and what it
// took, the source's bytes behind the words and the map of their places, the run so far, and
// the findings held until the whole text is read. The checks are functions of it (Checks.h);
// ProgramCheck feeds it from the run.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Canvas.h"
#include "Finding.h"
#include "SourceBytes.h"
#include "SourceMap.h"

// A number of the word read last, as the run read it.
struct NumberRead {
  std::uint64_t Begin = 0;  // in the command file
  std::uint64_t End = 0;
  std::int32_t Value = 0;
  bool Read = false;
};

// A span of the source on one line, and its text.
struct Span {
  std::uint64_t SourceOffset = 0;
  SourcePlace Place;
  std::string Text;
};

// A mistake whose rest the next word is: reported once that word shows what it did.
struct LeftOver {
  Finding Base;        // its note says what the next word did
  std::string Rest;    // the left-over text as written
  std::uint64_t Word;  // where the word it comes from begins in the command file
};

// A finding, held until the whole text is read, and the word it comes from.
struct HeldFinding {
  Finding Found;
  std::uint64_t Origin;
};

// Where the count of ")" stopped the run.
struct StopPlace {
  std::int32_t Count;
  std::uint64_t Offset;  // of the first word not carried out
  Span Next;             // that word as written
  bool BeforeLeftOver;   // it is the rest of a mistake already reported
};

// The first mistake that cost the run a word, for the finding where the run stops.
enum class CauseKind { Word, MissingParen, WrongMark, Character };
struct Cause {
  CauseKind Kind;
  std::string Text;  // the word, the command without its ')', the mark or the code point
  std::uint64_t Line;
  std::uint64_t Word;  // where the word it was found at begins in the command file
};

// A stretch of the source whose findings one finding has said all of: from a place up to one,
// by line and column, both within.
struct QuietStretch {
  std::pair<std::uint64_t, std::uint64_t> From, To;
  bool Holds(const FindingPlace& place) const {
    const std::pair<std::uint64_t, std::uint64_t> at{place.Line, place.Column};
    return From <= at && at <= To;
  }
};

class CheckContext {
 public:
  // source is the program's file, read back for the bytes behind the words.
  CheckContext(const std::string& source, const SourceMap& map);

  // Holds a finding until the whole text is read. The word it comes from is the one read last,
  // unless origin says otherwise.
  void Report(Finding finding, std::optional<std::uint64_t> origin = std::nullopt);
  // A mistake that costs the run a word, which may be why the count of ")" stops it.
  void AddCause(CauseKind kind, const std::string& text, std::uint64_t line);
  Finding At(const Span& span, FindingKind kind, Message text) const;
  FindingNote NoteAt(const Span& span, Message text) const;
  FindingPlace PlaceOf(const Span& span) const;  // the span's bytes, at least one whole letter
  bool HintMoves() const;                        // whether a hint held so far writes a forward move

  // Places and texts.
  // From a command-file byte up to sourceEnd in the source, as far as its line goes.
  Span SpanAt(std::uint64_t commandOffset, std::uint64_t sourceEnd) const;
  // Where the command-file bytes from commandOffset, length of them, end in the source.
  std::uint64_t SourceEnd(std::uint64_t commandOffset, std::uint64_t length) const;
  Span WordSpan() const;  // the word read last, as far as it stands on its first line
  Span CommandSpan(std::uint64_t commandOffset) const;  // a command up to its ")" on its line
  Span NumberSpan(const NumberRead& number) const;
  // The note of a word that runs on into the next line's command, swallowing it; none when it
  // swallows nothing.
  std::optional<FindingNote> SwallowedNote() const;
  bool WordRunsOn() const;  // whether the word read last runs on past blanks or a line break
  std::uint64_t WordContinuation() const;  // where its last run-on part begins

  const SourceMap& Map;
  std::shared_ptr<SourceBytes> Bytes;

  // The file as a whole.
  int Reported = 0;
  bool Silenced = false;       // a UTF-16 file: one finding says all
  bool LinesNumbered = false;  // one finding says that the lines are numbered
  bool PenSwallowed = false;   // a finding's word ran on into a p, which it says is lost
  std::uint64_t NoteEnd = 0;   // where the last note in brackets ends in the source
  bool Procedure = false;      // a finding says that there are no procedures: "end" is part of it
  std::vector<QuietStretch> Quiet;  // a block that a finding says was meant to be passed over

  // The word read last and what became of it.
  std::uint64_t WordOffset = 0;
  std::string Word;
  bool Cut = false;
  bool Unknown = false;
  bool WordIsLeftOver = false;  // the rest of an earlier mistake: reported with it
  bool NextIsLeftOver = false;  // the next word is
  bool AfterUnknown = false;    // the word before was no command
  NumberRead Numbers[3];
  int NumberCount = 0;
  std::vector<std::pair<std::int32_t, std::int32_t>> Limited;
  std::optional<std::pair<bool, bool>> PassedOver;
  std::optional<LeftOver> LeftOverFinding;

  // The run so far.
  std::uint64_t WordsRead = 0;
  std::vector<std::uint64_t> OpenBraces;
  std::uint64_t BracesRead = 0;
  std::vector<Span> SpareParens;           // a ")" right after a command's own
  std::uint64_t PassedOverParens = 0;      // the ")" of text an if passed over
  std::vector<HeldFinding> PendingParens;  // missing ")": reported once the run shows what it did
  std::vector<HeldFinding> Held;           // every finding, until the whole text is read
  std::optional<StopPlace> ParenStop;
  bool PastStop = false;     // reading on past the stop
  bool PastStopCut = false;  // and the move limit ended that reading
  std::uint64_t WordsPastStop = 0;
  std::uint64_t MovesPastStop = 0;
  bool Finishing = false;  // what is reported now is of the whole run
  std::optional<Cause> FirstCause;
  std::uint64_t Causes = 0;

  // The drawing so far.
  TPoint LastPosition{350, 350};
  bool PenEverDown = false;
  bool Drew = false;
  bool Seen = false;  // drew in a colour other than the picture's white
  bool OffPicture = false;
  std::uint64_t DrawingMoves = 0;
  std::optional<Span> FirstMove;
  std::optional<std::uint64_t> FirstPenDown;  // where the first p that put the pen down was read
  std::optional<std::uint64_t> LastPenUp;     // where the last p that lifted the pen was read
  std::int32_t LastPenUpWidth = 0;            // and the number it took
  bool LastPenUpExplained = false;            // and whether a finding on it tells why
  std::optional<std::uint64_t> LastWhite;     // where the last c that made the pen white was read
  bool NothingDrawnSaid = false;
};

// The note of a word that swallows the next line's command, as SwallowedNote gives it.
Message SwallowedMessage();
