// Arbitrary bytes as a learner's program, checked as turtle-render --check checks it, into the
// text and the JSON report in English and in Czech: every report is UTF-8, the text has one
// warning line for each finding shown and nothing for a clean program, the JSON parses and
// counts every finding, and every finding's span lies on its line from column 1 on. Of a program
// that is UTF-8 and holds no U+FFFD, every span begins and ends between letters, every hint is
// UTF-8 with no letter cut at its ends, every word a message quotes is UTF-8, and no report holds
// U+FFFD. (Of other bytes, which piece of a hint is a cut letter and which the source's own stray
// byte cannot be told apart.)
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "CheckHost.h"
#include "Exception.h"
#include "FuzzOutput.h"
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

bool WellPlaced(const FindingPlace& place) {
  return place.Line >= 1 && place.Column >= 1 && place.EndColumn >= place.Column;
}

// The source's lines, without their line feeds.
std::vector<std::string_view> LinesOf(std::string_view source) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = source.find('\n', start);
    lines.push_back(source.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

// Whether the byte at a column (from 1) of a line begins a letter, or lies past the line.
bool BetweenLetters(std::string_view line, std::uint64_t column) {
  return column > line.size() || !IsContinuationByte(line[column - 1]);
}

// A line with a carriage return inside it is left out: the text rules drop that byte, and the
// check's columns after it count it in some places and not in others.
bool WholeLetters(const std::vector<std::string_view>& lines, const FindingPlace& place) {
  if (place.Line > lines.size()) return true;
  const std::string_view line = lines[place.Line - 1];
  if (line.find('\r') < line.size() - 1) return true;
  return BetweenLetters(line, place.Column) && BetweenLetters(line, place.EndColumn + 1);
}

bool QuotesUtf8(const Message& message) {
  return std::all_of(message.Arguments.begin(), message.Arguments.end(),
                     [](const MessageArgument& argument) {
                       const auto* text = std::get_if<std::string>(&argument.Value);
                       return !text || (IsUtf8(*text) && !HoldsReplacement(*text));
                     });
}

// Hands each finding to every report, as the check hands it to turtle-render's one.
class EveryReport : public FindingSink {
 public:
  // plainSource: the program's lines, when it is UTF-8 and holds no U+FFFD.
  EveryReport(std::span<FindingsReport* const> reports,
              std::optional<std::vector<std::string_view>> plainSource)
      : reports_(reports), plainSource_(std::move(plainSource)) {}

  void Add(const Finding& finding) override {
    Require(WellPlaced(finding.Place) && (!finding.Note || WellPlaced(finding.Note->Place)));
    if (plainSource_) {
      Require(WholeLetters(*plainSource_, finding.Place) && QuotesUtf8(finding.Text));
      Require(!finding.Hint || (IsUtf8(*finding.Hint) && !CutsALetter(*finding.Hint) &&
                                !HoldsReplacement(*finding.Hint)));
      Require(!finding.Note ||
              (WholeLetters(*plainSource_, finding.Note->Place) && QuotesUtf8(finding.Note->Text)));
    }
    ++count_;
    for (FindingsReport* report : reports_) report->Add(finding);
  }
  std::uint64_t Count() const { return count_; }

 private:
  std::span<FindingsReport* const> reports_;
  std::optional<std::vector<std::string_view>> plainSource_;
  std::uint64_t count_ = 0;
};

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

void CheckText(const std::string& text, const std::string& name, std::uint64_t findings,
               bool plainSource) {
  Require(IsUtf8(text) && !(plainSource && HoldsReplacement(text)));
  Require(std::none_of(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == 0x7F;
  }));
  Require(WarningLines(text, name) == std::min(findings, FindingsReport::kShownPerSource));
  Require(text.empty() == (findings == 0));
}

void CheckJson(const std::string& text, const char* code, std::uint64_t findings,
               bool plainSource) {
  Require(IsUtf8(text) && !(plainSource && HoldsReplacement(text)));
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
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const bool plainSource = IsUtf8(bytes) && !HoldsReplacement(bytes);
  EveryReport reports(all, plainSource ? std::optional(LinesOf(bytes)) : std::nullopt);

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
  CheckText(englishOutput, source, findings, plainSource);
  const std::string tail =
      source + ": " + std::to_string(findings) + (findings == 1 ? " warning\n" : " warnings\n");
  Require(findings == 0 || englishOutput.ends_with(tail));
  CheckText(czechText.Close(), source, findings, plainSource);
  CheckJson(englishJson.Close(), "en", findings, plainSource);
  CheckJson(czechJson.Close(), "cs", findings, plainSource);
  return 0;
}
