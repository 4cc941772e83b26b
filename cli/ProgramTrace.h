// --trace: a line for every word a run reads, as it reads it: where the word stands in the
// source, the word and the numbers its command used, and then the turtle's position, heading,
// pen and colour, separated by tabs. It streams: nothing is kept from one word to the next.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "RunObserver.h"
#include "SourceMap.h"

class ProgramTrace : public RunObserver {
 public:
  ProgramTrace(std::string source, const SourceMap& map, std::FILE* out)
      : source_(std::move(source)), map_(map), out_(out) {}

  void WordRead(std::uint64_t offset, const char* word, bool cut) override;
  void UnknownWord() override {}
  void Number(int which, std::int32_t value, bool read) override;
  void ComponentLimited(std::int32_t, std::int32_t) override {}
  void PassedOver(bool, bool) override {}
  void WordDone(const RunContext& run) override;
  void StoppedBefore(Stop, std::int32_t, std::uint64_t) override {}

 private:
  std::string source_;
  const SourceMap& map_;
  std::FILE* out_;
  std::uint64_t wordOffset_ = 0;
  const char* word_ = "";
  std::int32_t numbers_[3] = {};
  int numberCount_ = 0;
};
