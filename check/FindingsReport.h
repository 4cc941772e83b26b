// The report of a --check run, told of each source in turn: its findings as the run meets them
// and how its run ended. It shows at most kShownPerSource findings of a source and counts the
// rest, so that a huge faulty program cannot flood the terminal or the web page. How the report
// looks is up to its forms: text for people, JSON for the web page and editors.
#pragma once

#include <cstdint>
#include <string>

#include "Finding.h"

class FindingsReport : public FindingSink {
 public:
  static constexpr std::uint64_t kShownPerSource = 1000;

  void BeginSource(const std::string& name, SourceLineLookup lines);
  void Add(const Finding& finding) final;
  void EndSource(const RunOutcome& outcome);
  // The source could not be read or its run failed; message is what standard error says.
  void SourceFailed(const std::string& message);
  // The run is over: every source has been told.
  virtual void Finish() {}

  // Whether any source had a finding.
  bool AnythingReported() const { return anythingReported_; }

 protected:
  virtual void Begin(const std::string& name, SourceLineLookup lines) = 0;
  virtual void Show(const Finding& finding) = 0;
  // The source's findings: all of them, and those beyond kShownPerSource, which were not shown.
  virtual void End(const RunOutcome& outcome, std::uint64_t findings, std::uint64_t notShown) = 0;
  virtual void Failed(const std::string& message, std::uint64_t findings,
                      std::uint64_t notShown) = 0;

 private:
  std::uint64_t NotShown() const {
    return findings_ > kShownPerSource ? findings_ - kShownPerSource : 0;
  }

  std::uint64_t findings_ = 0;
  bool anythingReported_ = false;
};
