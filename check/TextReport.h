// The report for people, in the form compilers use: FILE:LINE:COLUMN: warning: MESSAGE (the
// column in bytes, as editors jump to it), then the source line with a caret line under the
// finding's span and, where a hint says what to write instead, the hint under the span; then
// what followed from the mistake as FILE:LINE:COLUMN: note: ..., with its own source line where
// it speaks of another place; at the end of each source with findings, how many there were.
// "warning:" and "note:" stay English in every language, since editors read them.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "FindingsReport.h"
#include "Language.h"

class TextReport : public FindingsReport {
 public:
  TextReport(std::FILE* out, bool colours, Language language = {})
      : out_(out), colours_(colours), language_(std::move(language)) {}

 protected:
  void Begin(const std::string& name, SourceLineLookup lines) override;
  void Show(const Finding& finding) override;
  void End(const RunOutcome& outcome, std::uint64_t findings, std::uint64_t notShown) override;
  void Failed(const std::string& message, std::uint64_t findings, std::uint64_t notShown) override;

 private:
  void ShowSourceLine(const FindingPlace& place, const std::optional<std::string>& hint);
  void Count(std::uint64_t findings, std::uint64_t notShown);

  std::FILE* out_;
  bool colours_;
  Language language_;
  std::string name_;
  SourceLineLookup lines_;
  // The line read last: findings often come several to a line.
  std::uint64_t cachedLineNumber_ = 0;
  std::optional<std::string> cachedLine_;
};
