// --check: runs a program as a draw would and finds what it does that its writer probably did
// not mean, each finding at the place the learner must change, its cause first. Everything
// reported is what the run met; what the run cannot see (the characters of a word, a number as
// it was written) is read back from the source's bytes behind the words. A finding's sentence
// names the mistake and what to write instead; what the run did because of it is its note.
// Where the count of ")" ends the run early, the rest is read on as the run would read it with
// ")" enough, so that one round of mending is enough: the findings are held until the whole
// text is read, and the stop goes into the note of the mistake that caused it. The kinds of
// finding are in FindingKinds.h.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Finding.h"
#include "RunObserver.h"
#include "SourceBytes.h"
#include "SourceMap.h"

class ProgramCheck : public RunObserver {
 public:
  // source is the program's file, read back for the bytes behind the words.
  ProgramCheck(std::string source, const SourceMap& map, FindingSink& sink);

  // Reports what is still open once the run has ended, and hands every finding to the sink;
  // call after the run.
  void Finish();
  // Hands the findings met so far to the sink: for a run that failed, instead of Finish.
  void Flush();
  int Reported() const { return reported_; }
  RunOutcome Outcome() const { return outcome_; }
  // The source's lines for the report; valid while the map holds this run's places.
  SourceLineLookup SourceLines() const;

  void WordRead(std::uint64_t offset, const char* word, bool cut) override;
  void UnknownWord() override { unknown_ = true; }
  void NumberPlace(std::uint64_t begin, std::uint64_t end) override;
  void Number(int which, std::int32_t value, bool read) override;
  void ComponentLimited(std::int32_t value, std::int32_t limited) override;
  void PassedOver(bool blockFollows, bool endReached) override;
  void WordDone(const RunContext& run) override;
  void StoppedBefore(Stop reason, std::int32_t limit, std::uint64_t offset) override;
  bool ReadsPastTheStop() const override { return true; }

 private:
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

  // Word by word (WordFindings.cpp).
  void CheckWord(const RunContext& run);
  bool IsPlainName() const;
  bool CheckCharacters();
  bool CheckBracketNote();
  void CheckUnknownWord();
  bool CheckRunTogether();
  void ReportRunOnLines();
  bool CheckOtherWordRunsAsCommand();
  void CheckColour();
  void CheckMissingNumber(const RunContext& run);
  void CheckNumber(const NumberRead& number);
  void CheckAfterNumber(const RunContext& run, const NumberRead& number);
  void CheckDecimalComma(const NumberRead& number);
  void MissingCloseParen(const Span& command);
  void CompleteLeftOver(const RunContext* run);

  // The run as a whole (ProgramCheck.cpp).
  void CheckFileForm();
  std::optional<FindingNote> PythonImport() const;
  std::optional<FindingNote> NumberedLines() const;
  void FollowDrawing(const RunContext& run);
  void ReportNothingDrawn();
  void ReportUnclosedEnd();
  void ReportPendingParens(bool stopped);
  // The word a finding comes from is the one read last, unless origin says otherwise.
  void Report(Finding finding, std::optional<std::uint64_t> origin = std::nullopt);
  void ReportStop();
  void AddCause(CauseKind kind, const std::string& text, std::uint64_t line);
  Message StopMessage() const;
  Message StopCountNote() const;
  bool HintMoves() const;  // whether a hint held so far writes a forward move
  static Message SwallowedMessage();

  // Places and texts.
  // From a command-file byte up to sourceEnd in the source, as far as its line goes.
  Span SpanAt(std::uint64_t commandOffset, std::uint64_t sourceEnd) const;
  // Where the command-file bytes from commandOffset, length of them, end in the source.
  std::uint64_t SourceEnd(std::uint64_t commandOffset, std::uint64_t length) const;
  Span WordSpan() const;  // the word read last, as far as it stands on its first line
  Span CommandSpan(std::uint64_t commandOffset) const;  // a command up to its ")" on its line
  Span NumberSpan(const NumberRead& number) const;
  Finding At(const Span& span, FindingKind kind, Message text) const;
  static FindingNote NoteAt(const Span& span, Message text);
  // The note of a word that runs on into the next line's command, swallowing it; none when it
  // swallows nothing.
  std::optional<FindingNote> SwallowedNote() const;
  bool WordRunsOn() const;  // whether the word read last runs on past blanks or a line break
  std::uint64_t WordContinuation() const;  // where its last run-on part begins

  std::string sourceName_;
  const SourceMap& map_;
  FindingSink& sink_;
  std::shared_ptr<SourceBytes> bytes_;
  int reported_ = 0;
  bool silenced_ = false;       // a UTF-16 file: one finding says all
  bool numberedLines_ = false;  // one finding says that the lines are numbered
  bool penSwallowed_ = false;   // a finding's word ran on into a p, which it says is lost
  std::uint64_t noteEnd_ = 0;   // where the last note in brackets ends in the source
  bool procedure_ = false;      // a finding says that there are no procedures: "end" is part of it
  RunOutcome outcome_;

  // The word read last and what became of it.
  std::uint64_t wordOffset_ = 0;
  std::string word_;
  bool cut_ = false;
  bool unknown_ = false;
  bool leftOver_ = false;      // the rest of an earlier mistake: reported with it
  bool nextLeftOver_ = false;  // the next word is
  bool afterUnknown_ = false;  // the word before was no command
  NumberRead numbers_[3];
  int numberCount_ = 0;
  std::uint64_t pendingBegin_ = 0;
  std::uint64_t pendingEnd_ = 0;
  std::vector<std::pair<std::int32_t, std::int32_t>> limited_;
  std::optional<std::pair<bool, bool>> passedOver_;
  std::optional<LeftOver> leftOverFinding_;

  // The run so far.
  std::uint64_t wordsRead_ = 0;
  std::vector<std::uint64_t> openBraces_;
  std::uint64_t bracesRead_ = 0;
  std::vector<HeldFinding> pendingParens_;  // missing ")": reported once the run shows what it did
  std::vector<HeldFinding> held_;           // every finding, until the whole text is read
  std::optional<StopPlace> stop_;
  bool pastStop_ = false;     // reading on past the stop
  bool pastStopCut_ = false;  // and the move limit ended that reading
  std::uint64_t wordsPastStop_ = 0;
  std::uint64_t movesPastStop_ = 0;
  bool finishing_ = false;  // what is reported now is of the whole run
  std::optional<Cause> cause_;
  std::uint64_t causes_ = 0;
  TPoint lastPosition_{350, 350};
  bool penEverDown_ = false;
  bool drew_ = false;
  bool seen_ = false;  // drew in a colour other than the picture's white
  bool offPicture_ = false;
  std::uint64_t drawingMoves_ = 0;
  std::optional<Span> firstMove_;
  std::optional<std::uint64_t> lastPenUp_;  // where the last p that lifted the pen was read
  std::int32_t lastPenUpWidth_ = 0;         // and the number it took
  bool lastPenUpExplained_ = false;         // and whether a finding on it tells why
  std::optional<std::uint64_t> lastWhite_;  // where the last c that made the pen white was read
  bool nothingDrawnSaid_ = false;
};
