// --trace: a line for every word a run reads, as it reads it: where the word stands in the
// source, the word and the numbers its command used, and then the turtle's position, heading,
// pen and colour, separated by tabs; and at the end why the run stopped. It streams: nothing is
// kept from one word to the next.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "RunObserver.h"
#include "SourceMap.h"

class ProgramTrace : public RunObserver {
 public:
  ProgramTrace(std::string source, const SourceMap& map, std::FILE* out)
      : source_(std::move(source)), map_(map), out_(out) {}

  // The program's last line, FILE<TAB>stop<TAB>REASON, REASON being "end", "move-limit N" or
  // "paren-count N"; call after the run.
  void Finish();

  void WordRead(std::uint64_t offset, const char* word, bool cut) override;
  void UnknownWord() override {}
  void Number(int which, std::int32_t value, bool read) override;
  void ComponentLimited(std::int32_t, std::int32_t) override {}
  void PassedOver(bool, bool) override {}
  void WordDone(const RunContext& run) override;
  void StoppedBefore(Stop reason, std::int32_t limit, std::uint64_t) override {
    stop_ = reason;
    stopLimit_ = limit;
  }

 private:
  std::string source_;
  const SourceMap& map_;
  std::FILE* out_;
  std::uint64_t wordOffset_ = 0;
  const char* word_ = "";
  bool cut_ = false;
  std::int32_t numbers_[3] = {};
  int numberCount_ = 0;
  std::optional<Stop> stop_;  // none: the run read every word
  std::int32_t stopLimit_ = 0;
};
