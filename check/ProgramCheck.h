// --check: runs a program as a draw would and finds what it does that its writer probably did
// not mean, each finding at the place the learner must change, its cause first. Everything
// reported is what the run met; what the run cannot see (the characters of a word, a number as
// it was written) is read back from the source's bytes behind the words. A finding's sentence
// names the mistake and what to write instead; what the run did because of it is its note.
// Where the count of ")" ends the run early, the rest is read on as the run would read it with
// ")" enough, so that one round of mending is enough: the findings are held until the whole
// text is read, and the stop goes into the note of the mistake that caused it. The kinds of
// finding are in FindingKinds.h, the checks in Checks.h; check/README.md tells how they fit.
#pragma once

#include <cstdint>
#include <string>

#include "CheckContext.h"
#include "Finding.h"
#include "RunObserver.h"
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
  int Reported() const { return cx_.Reported; }
  RunOutcome Outcome() const { return outcome_; }
  // The source's lines for the report; valid while the map holds this run's places.
  SourceLineLookup SourceLines() const;

  void WordRead(std::uint64_t offset, const char* word, bool cut) override;
  void UnknownWord() override { cx_.Unknown = true; }
  void NumberPlace(std::uint64_t begin, std::uint64_t end) override;
  void Number(int which, std::int32_t value, bool read) override;
  void ComponentLimited(std::int32_t value, std::int32_t limited) override;
  void PassedOver(bool blockFollows, bool endReached) override;
  void WordDone(const RunContext& run) override;
  void StoppedBefore(Stop reason, std::int32_t limit, std::uint64_t offset) override;
  bool ReadsPastTheStop() const override { return true; }

 private:
  CheckContext cx_;
  FindingSink& sink_;
  RunOutcome outcome_;
  std::uint64_t pendingBegin_ = 0;  // where the number told next stands in the command file
  std::uint64_t pendingEnd_ = 0;
};
