// Arbitrary bytes as a learner's program, checked as turtle-render --check checks it, into the
// text and the JSON report in English and in Czech: every report is UTF-8, the text has one
// warning line for each finding shown and nothing for a clean program, the JSON parses and
// counts every finding, and every finding's span lies on its line from column 1 on.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "CheckHost.h"
#include "Exception.h"
#include "FuzzScratch.h"
#include "JsonReport.h"
#include "Language.h"
#include "ProgramCheck.h"
#include "RenderOptions.h"
#include "SourceMap.h"
#include "TextReport.h"
#include "TurtleRun.h"

namespace {

// Enough for every move a fuzzer's input of a few kilobytes can make, yet no endless run.
constexpr std::int32_t kMoveLimit = 2000;

void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  Require(file != nullptr);
  Require(std::fwrite(data, 1, size, file) == size);
  Require(std::fclose(file) == 0);
}

// A report's output, kept in memory.
class MemoryFile {
 public:
  MemoryFile() : file_(open_memstream(&text_, &length_)) { Require(file_ != nullptr); }
  ~MemoryFile() { std::free(text_); }
  std::FILE* File() const { return file_; }
  std::string Close() {
    Require(std::fclose(file_) == 0);
    return std::string(text_, length_);
  }

 private:
  char* text_ = nullptr;
  std::size_t length_ = 0;
  std::FILE* file_;
};

bool WellPlaced(const FindingPlace& place) {
  return place.Line >= 1 && place.Column >= 1 && place.EndColumn >= place.Column;
}

// Hands each finding to every report, as the check hands it to turtle-render's one.
class EveryReport : public FindingSink {
 public:
  explicit EveryReport(std::span<FindingsReport* const> reports) : reports_(reports) {}

  void Add(const Finding& finding) override {
    Require(WellPlaced(finding.Place) && (!finding.Note || WellPlaced(finding.Note->Place)));
    ++count_;
    for (FindingsReport* report : reports_) report->Add(finding);
  }
  std::uint64_t Count() const { return count_; }

 private:
  std::span<FindingsReport* const> reports_;
  std::uint64_t count_ = 0;
};

// Well-formed UTF-8: no stray continuation byte, overlong form, surrogate or code point past
// U+10FFFF. Written out here rather than taken from the check, whose output it judges.
bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xC2 ? 0
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                               : lead < 0xF5 ? 4
                                             : 0;
    if (length == 0 || text.size() - at < length) return false;
    char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if ((next & 0xC0) != 0x80) return false;
      codePoint = (codePoint << 6) | (next & 0x3F);
    }
    if ((length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000) ||
        codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
      return false;
    }
    at += length;
  }
  return true;
}

// Lines of the form NAME:LINE:COLUMN: warning: ...; a note's message may quote that text, but
// only after its own "note:".
std::uint64_t WarningLines(std::string_view text, std::string_view name) {
  std::uint64_t count = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    if (line.starts_with(name)) {
      const std::size_t past = line.find_first_not_of("0123456789:", name.size());
      if (past != std::string_view::npos && past > name.size() &&
          line.substr(past - 1).starts_with(": warning: ")) {
        ++count;
      }
    }
    start = end + 1;
  }
  return count;
}

void CheckText(const std::string& text, const std::string& name, std::uint64_t findings) {
  Require(IsUtf8(text));
  Require(std::none_of(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == 0x7F;
  }));
  Require(WarningLines(text, name) == std::min(findings, FindingsReport::kShownPerSource));
  Require(text.empty() == (findings == 0));
}

void CheckJson(const std::string& text, const char* code, std::uint64_t findings) {
  Require(IsUtf8(text));
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  Require(!document.is_discarded());
  try {
    Require(document.at("version") == kJsonReportVersion && document.at("language") == code);
    const nlohmann::json& sources = document.at("sources");
    Require(sources.size() == 1);
    const std::uint64_t shown = std::min(findings, FindingsReport::kShownPerSource);
    Require(sources[0].at("findings").size() == shown);
    Require(sources[0].at("findings_not_shown") == findings - shown);
  } catch (const nlohmann::json::exception&) {
    __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const ScratchFolder folder("fuzz-check");
  // One surface for every input, as turtle-render has for every source: a fresh one would cost
  // more than the check. Each input starts with the fresh pen, since the findings follow the pen
  // and not the pixels.
  static CheckHost host(kMoveLimit);
  static const TPen freshPen = host.Canvas().Pen;
  host.Canvas().Pen = freshPen;
  static const Language english = LanguageNamed("en"), czech = LanguageNamed("cs");
  const std::string source = folder.File("program.txt");
  WriteFile(source, data, size);

  MemoryFile englishText, czechText, englishJson, czechJson;
  TextReport englishTextReport(englishText.File(), false, english);
  TextReport czechTextReport(czechText.File(), false, czech);
  JsonReport englishJsonReport(englishJson.File(), english);
  JsonReport czechJsonReport(czechJson.File(), czech);
  FindingsReport* const all[] = {&englishTextReport, &czechTextReport, &englishJsonReport,
                                 &czechJsonReport};
  EveryReport reports(all);

  // As turtle-render --check runs a source, with the four reports in the place of its one.
  SourceMap map;
  ProgramCheck check(source, map, reports);
  for (FindingsReport* report : all) report->BeginSource(source, check.SourceLines());
  try {
    RunTurtleProgram(
        {source, folder.File("data.txt"), DefaultWriteFunction(), CommandFileLimitFor(source)},
        host, nullptr, {&map, &check});
    check.Finish();
    for (FindingsReport* report : all) report->EndSource(check.Outcome());
  } catch (const Exception& error) {
    check.Flush();
    for (FindingsReport* report : all) report->SourceFailed(error.Message());
  }
  for (FindingsReport* report : all) report->Finish();

  const std::uint64_t findings = reports.Count();
  const std::string englishOutput = englishText.Close();
  CheckText(englishOutput, source, findings);
  const std::string tail =
      source + ": " + std::to_string(findings) + (findings == 1 ? " warning\n" : " warnings\n");
  Require(findings == 0 || englishOutput.ends_with(tail));
  CheckText(czechText.Close(), source, findings);
  CheckJson(englishJson.Close(), "en", findings);
  CheckJson(czechJson.Close(), "cs", findings);
  return 0;
}
