// The report for the web page and editors: one JSON document for the whole run, in one
// language, written once every source has been told. Each finding comes as its sentence and as
// the message id and arguments it was made from. Its layout, version kJsonReportVersion, is
// documented in the manual page (turtle-render(1), "JSON report"); a change that can break a reader
// raises the version.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "FindingsReport.h"
#include "Language.h"

inline constexpr int kJsonReportVersion = 2;

class JsonReport : public FindingsReport {
 public:
  explicit JsonReport(std::FILE* out, Language language = {});
  ~JsonReport() override;

  void Finish() override;

 protected:
  void Begin(const std::string& name, SourceLineLookup lines) override;
  void Show(const Finding& finding) override;
  void End(const RunOutcome& outcome, std::uint64_t findings, std::uint64_t notShown) override;
  void Failed(const std::string& message, std::uint64_t findings, std::uint64_t notShown) override;

 private:
  struct Document;  // keeps the JSON library's header out of the callers'

  std::FILE* out_;
  Language language_;
  std::unique_ptr<Document> document_;
};
