// The report for people, in the form compilers use: FILE:LINE:COLUMN: warning: MESSAGE (the
// column in bytes, as editors jump to it), then the source line with a caret line under the
// finding's span and, where a hint says what to write instead, the hint under the span; at the
// end of each source with findings, how many there were.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "FindingsReport.h"

class TextReport : public FindingsReport {
 public:
  TextReport(std::FILE* out, bool colours) : out_(out), colours_(colours) {}

 protected:
  void Begin(const std::string& name, SourceLineLookup lines) override;
  void Show(const Finding& finding) override;
  void End(const RunOutcome& outcome, std::uint64_t findings, std::uint64_t notShown) override;
  void Failed(const std::string& message, std::uint64_t findings, std::uint64_t notShown) override;

 private:
  void ShowSourceLineOf(const Finding& finding);
  void Count(std::uint64_t findings, std::uint64_t notShown);
  const char* Colour(const char* code) const { return colours_ ? code : ""; }

  std::FILE* out_;
  bool colours_;
  std::string name_;
  SourceLineLookup lines_;
  // The line read last: findings often come several to a line.
  std::uint64_t cachedLineNumber_ = 0;
  std::optional<std::string> cachedLine_;
};
