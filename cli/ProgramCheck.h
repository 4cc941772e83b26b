// --check: runs a program as a draw would and tells a report what it does that its writer
// probably did not mean, each finding at its place in the source. Everything reported is what
// the run met, never a guess from a second reading.
#pragma once

#include <string>
#include <vector>

#include "Finding.h"
#include "RunObserver.h"
#include "SourceMap.h"

class ProgramCheck : public RunObserver {
 public:
  ProgramCheck(std::string source, const SourceMap& map, FindingSink& sink)
      : source_(std::move(source)), map_(map), sink_(sink) {}

  // Reports what is still open once the run has ended; call after the run.
  void Finish();
  // How the run ended; complete after the run.
  RunOutcome Outcome() const { return outcome_; }

  void WordRead(std::uint64_t offset, const char* word, bool cut) override;
  void UnknownWord() override;
  void Number(int which, std::int32_t value, bool read) override;
  void ComponentLimited(std::int32_t value, std::int32_t limited) override;
  void PassedOver(bool blockFollows, bool endReached) override;
  void WordDone(const RunContext& run) override;
  void StoppedBefore(Stop reason, std::int32_t limit, std::uint64_t offset) override;

 private:
  // A finding at the `length` bytes from offset, as far as they stand on one source line.
  void Report(std::uint64_t offset, std::size_t length, const char* kind,
              const std::string& message);
  void ReportAtWord(const char* kind, const std::string& message) {
    Report(wordOffset_, word_.size(), kind, message);
  }

  std::string source_;
  const SourceMap& map_;
  FindingSink& sink_;
  RunOutcome outcome_;
  std::uint64_t wordOffset_ = 0;
  std::string word_;
  std::vector<std::uint64_t> openBraces_;  // where each "{" read as a word and not yet closed is
  bool stoppedEarly_ = false;
};
