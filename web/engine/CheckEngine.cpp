// The checking worker's entry points: a program is checked once and its findings kept as
// values; the JSON report that turtle-render --diagnostics-format=json writes is then made of
// them in any language asked for, by the same report, without checking again.
#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CheckHost.h"
#include "Exception.h"
#include "FindingsReport.h"
#include "JsonReport.h"
#include "Language.h"
#include "ProgramCheck.h"
#include "ProgramFile.h"
#include "SourceMap.h"
#include "TurtleRun.h"

namespace {

// The name the report gives the program.
constexpr const char* kCheckedFile = "program.txt";
constexpr const char* kCommandFile = "check-data.txt";

// The findings a report shows, and how many more there were: a huge faulty program's findings
// beyond those are only counted by the report, so only their count is kept.
class KeptFindings : public FindingSink {
 public:
  void Add(const Finding& finding) override {
    if (shown.size() < FindingsReport::kShownPerSource)
      shown.push_back(finding);
    else
      ++notShown;
  }

  std::vector<Finding> shown;
  std::uint64_t notShown = 0;
};

// The last check: its findings, and how its run ended or why it failed. The map and the check
// are kept too, as the report reads the source's lines through them.
struct LastCheck {
  SourceMap map;
  KeptFindings findings;
  std::unique_ptr<ProgramCheck> check;
  std::optional<RunOutcome> outcome;
  std::string failure;
};

std::unique_ptr<LastCheck>& Last() {
  static std::unique_ptr<LastCheck> last;
  return last;
}

std::string& LastReport() {
  static std::string report;
  return report;
}

std::string& LastError() {
  static std::string error;
  return error;
}

void CheckProgram(const std::uint8_t* source, std::size_t size, std::int32_t moveLimit) {
  Last().reset();
  // The checks read the program's bytes back from its file, so it is written first.
  WriteProgramFile(kCheckedFile, source, size);
  auto last = std::make_unique<LastCheck>();
  last->check = std::make_unique<ProgramCheck>(kCheckedFile, last->map, last->findings);
  CheckHost host(moveLimit);
  try {
    RunTurtleProgram(PageRunFiles(kCheckedFile, kCommandFile), host, nullptr,
                     {&last->map, last->check.get()});
    last->check->Finish();
    last->outcome = last->check->Outcome();
  } catch (const Exception& error) {
    last->check->Flush();
    last->failure = error.Message();
  }
  Last() = std::move(last);
}

// The report of the last check, written into memory; the report's own Finish writes it all.
std::string ReportLastCheck(const Language& language) {
  const LastCheck& last = *Last();
  char* text = nullptr;
  std::size_t length = 0;
  std::FILE* out = open_memstream(&text, &length);
  if (out == nullptr) throw EOutOfResources();
  {
    JsonReport report(out, language);
    report.BeginSource(kCheckedFile, last.check->SourceLines());
    for (const Finding& finding : last.findings.shown) report.Add(finding);
    // Past the findings shown, the report only counts.
    for (std::uint64_t i = 0; i < last.findings.notShown; ++i) {
      report.Add(last.findings.shown.back());
    }
    if (last.outcome)
      report.EndSource(*last.outcome);
    else
      report.SourceFailed(last.failure);
    report.Finish();
  }
  std::fclose(out);
  std::string result(text, length);
  std::free(text);
  return result;
}

}  // namespace

extern "C" {

// Checks the program's bytes with the given move limit and keeps its findings for
// turtle_check_report; a program that cannot be run is kept as such, to be reported as the
// renderer reports it. 0 when no check could be made; turtle_check_error() tells why.
EMSCRIPTEN_KEEPALIVE int turtle_check(const std::uint8_t* source, std::size_t size,
                                      std::int32_t moveLimit) {
  try {
    CheckProgram(source, size, moveLimit);
    return 1;
  } catch (const Exception& error) {
    LastError() = error.Message();
    return 0;
  }
}

// The JSON report of the last check in the language of the code ("cs", "en"; English for a
// language with no catalogue). nullptr when there is no check to report or no report could be
// made; turtle_check_error() tells why.
EMSCRIPTEN_KEEPALIVE const char* turtle_check_report(const char* language) {
  if (!Last()) {
    LastError() = "no program has been checked";
    return nullptr;
  }
  try {
    LastReport() = ReportLastCheck(LanguageNamed(language));
    return LastReport().c_str();
  } catch (const Exception& error) {
    LastError() = error.Message();
    return nullptr;
  }
}

EMSCRIPTEN_KEEPALIVE const char* turtle_check_error() {
  return LastError().c_str();
}

}  // extern "C"
