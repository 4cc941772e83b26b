// --check: runs a program as a draw would and reports, in the compilers' format that editors
// read (FILE:LINE:COLUMN: warning: MESSAGE), what it does that its writer probably did not
// mean. Everything reported is what the run met, never a guess from a second reading.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "RunObserver.h"
#include "SourceMap.h"

class ProgramCheck : public RunObserver {
 public:
  ProgramCheck(std::string source, const SourceMap& map, std::FILE* out)
      : source_(std::move(source)), map_(map), out_(out) {}

  // Reports what is still open once the run has ended; call after the run.
  void Finish();
  int Reported() const { return reported_; }

  void WordRead(std::uint64_t offset, const char* word, bool cut) override;
  void UnknownWord() override;
  void Number(int which, std::int32_t value, bool read) override;
  void ComponentLimited(std::int32_t value, std::int32_t limited) override;
  void PassedOver(bool blockFollows, bool endReached) override;
  void WordDone(const RunContext&) override {}
  void StoppedBefore(Stop reason, std::int32_t limit, std::uint64_t offset) override;

 private:
  void Report(std::uint64_t offset, const std::string& message);

  std::string source_;
  const SourceMap& map_;
  std::FILE* out_;
  int reported_ = 0;
  std::uint64_t wordOffset_ = 0;
  std::string word_;
  std::vector<std::uint64_t> openBraces_;  // where each "{" read as a word and not yet closed is
  bool stoppedEarly_ = false;
};
