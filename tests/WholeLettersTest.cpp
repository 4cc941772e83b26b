// --check keeps whole letters: programs with letters of several bytes at every place where the
// check or its reports cut text (a word the run cuts at 255 bytes, a line read up to a limit,
// a span that would end inside a letter, a long line shown around its span), each with the place
// of the finding that meets the letter. Of every finding, the span begins and ends between
// letters, the hint and every quoted word are UTF-8, and no report holds U+FFFD.
#include <gtest/gtest.h>

#include <variant>

#include "JsonReport.h"
#include "TextReport.h"
#include "support/Utf8Text.h"
#include "support/Watched.h"

namespace {

// Every finding, and the four reports of them as turtle-render writes them.
class AllReports : public FindingSink {
 public:
  AllReports() {
    for (const char* code : {"en", "cs"}) {
      texts_.push_back(std::make_unique<MemoryStream>());
      reports_.push_back(
          std::make_unique<TextReport>(texts_.back()->Get(), false, LanguageNamed(code)));
      texts_.push_back(std::make_unique<MemoryStream>());
      reports_.push_back(std::make_unique<JsonReport>(texts_.back()->Get(), LanguageNamed(code)));
    }
  }
  void Add(const Finding& finding) override {
    findings.push_back(finding);
    for (const auto& report : reports_) report->Add(finding);
  }
  void Begin(const SourceLineLookup& lines) {
    for (const auto& report : reports_) report->BeginSource("prog.txt", lines);
  }
  std::vector<std::string> End(const RunOutcome& outcome) {
    std::vector<std::string> written;
    for (std::size_t i = 0; i < reports_.size(); ++i) {
      reports_[i]->EndSource(outcome);
      reports_[i]->Finish();
      written.push_back(texts_[i]->Text());
    }
    return written;
  }

  std::vector<Finding> findings;

 private:
  std::vector<std::unique_ptr<MemoryStream>> texts_;
  std::vector<std::unique_ptr<FindingsReport>> reports_;
};

struct Reported {
  std::vector<Finding> findings;
  std::vector<std::string> reports;
};

Reported CheckAndReport(const std::string& source) {
  TempFolder folder;
  WriteBytes(folder / "prog.txt", source);
  AllReports all;
  SourceMap map;
  ProgramCheck check(folder / "prog.txt", map, all);
  all.Begin(check.SourceLines());
  TestHost host;
  RunTurtleProgram({folder / "prog.txt", folder / "data.txt"}, host, nullptr, {&map, &check});
  check.Finish();
  return {all.findings, all.End(check.Outcome())};
}

std::vector<std::string_view> LinesOf(std::string_view source) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = source.find('\n', start);
    lines.push_back(source.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

// Whether the byte at a column (from 1) begins a letter, or lies past the line.
bool BetweenLetters(std::string_view line, std::uint64_t column) {
  return column > line.size() || (static_cast<unsigned char>(line[column - 1]) & 0xC0) != 0x80;
}

std::string PlaceText(const FindingPlace& place) {
  return std::to_string(place.Line) + ":" + std::to_string(place.Column) + "-" +
         std::to_string(place.EndColumn);
}

void ExpectWholeLetters(const std::vector<std::string_view>& lines, const FindingPlace& place,
                        const Message& text) {
  ASSERT_LE(place.Line, lines.size());
  const std::string_view line = lines[place.Line - 1];
  EXPECT_TRUE(BetweenLetters(line, place.Column) && BetweenLetters(line, place.EndColumn + 1))
      << text.Id << " at " << PlaceText(place);
  for (const MessageArgument& argument : text.Arguments) {
    if (const auto* quoted = std::get_if<std::string>(&argument.Value)) {
      EXPECT_TRUE(IsUtf8(*quoted)) << text.Id << ": {" << argument.Name << "} " << *quoted;
    }
  }
}

// Czech words for people, of one to three bytes a letter, a task's text pasted above the
// program: the run cuts it as one word (blanks are no part of words) inside the "č" of its
// 306th and 307th bytes, and the check gives one finding for the whole line, up to its last
// letter.
std::string TaskText() {
  std::string text = "Třída 6.B: ";
  for (int i = 0; i < 8; ++i) text += "Úloha: nakresli domeček a ulož ho → pošli ho učiteli ";
  return text;
}

struct LetterCase {
  const char* what;
  std::string source;
  FindingKind kind;    // the finding that meets the letter
  FindingPlace place;  // and its place
};

const LetterCase kLetterCases[] = {
    // The run cuts a word at its 255th byte: across a letter of two, of three and of four bytes.
    {"word cut inside a letter of two bytes",
     "p(1) f(10)\n" + std::string(254, 'x') + "č" + "\nf(10))",
     FindingKind::WordCut,
     {2, 1, 256}},
    {"word cut inside a letter of three bytes",
     "p(1) f(10)\n" + std::string(253, 'x') + "→x\nf(10))",
     FindingKind::WordCut,
     {2, 1, 256}},
    {"word cut inside a letter of four bytes",
     "p(1) f(10)\n" + std::string(252, 'x') + "\xF0\x9F\x90\xA2x\nf(10))",
     FindingKind::WordCut,
     {2, 1, 256}},
    // Its hint keeps the letter that the cut meets, and so does the text report's line.
    {"task's text pasted above the program",
     TaskText() + "\np(1) f(100)",
     FindingKind::PlainWords,
     {1, 1, 492}},
    // A command with no ')' on a line longer than the check reads of it.
    {"command whose ')' is past the bytes read",
     "p(1)\nf(10" + std::string(251, '0') + "ž" + std::string(10, '0') + "\nf(10))",
     FindingKind::NothingDrawn,
     {2, 1, 257}},
    // A zero byte before a letter looks like UTF-16: the span takes in the whole letter.
    {"zero byte before a letter", std::string("\0Ô f(1)", 8), FindingKind::Utf16File, {1, 1, 3}},
    // A finding on the whole file points at the letter at its start, whole.
    {"finding of the whole file at a letter", "čau)", FindingKind::NothingDrawn, {1, 1, 2}},
    {"finding of the whole file at a byte order mark",
     "\xEF\xBB\xBFp(1) ri(90)",
     FindingKind::NothingDrawn,
     {1, 1, 3}},
};

void PrintTo(const LetterCase& c, std::ostream* out) {
  *out << c.what;
}

class WholeLetters : public testing::TestWithParam<LetterCase> {};

TEST_P(WholeLetters, EveryFindingAndReport) {
  const LetterCase& c = GetParam();
  ASSERT_TRUE(IsUtf8(c.source)) << c.what;
  const Reported reported = CheckAndReport(c.source);
  const std::vector<std::string_view> lines = LinesOf(c.source);
  bool met = false;
  for (const Finding& finding : reported.findings) {
    ExpectWholeLetters(lines, finding.Place, finding.Text);
    if (finding.Note) ExpectWholeLetters(lines, finding.Note->Place, finding.Note->Text);
    if (finding.Hint) {
      EXPECT_TRUE(IsUtf8(*finding.Hint) && !CutsALetter(*finding.Hint)) << *finding.Hint;
    }
    if (finding.Kind == c.kind) {
      met = true;
      EXPECT_EQ(PlaceText(finding.Place), PlaceText(c.place)) << c.what;
    }
  }
  EXPECT_TRUE(met) << c.what << ": no " << KindName(c.kind);
  for (const std::string& report : reported.reports) {
    EXPECT_TRUE(IsUtf8(report) && !HoldsReplacement(report)) << c.what << "\n" << report;
    // The text report writes a byte that is no UTF-8 as <XX>: none of the letters is one.
    for (const char* lead : {"<C", "<D", "<E", "<F", "<8", "<9", "<A", "<B"}) {
      EXPECT_EQ(report.find(lead), std::string::npos) << c.what << "\n" << report;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Letters, WholeLetters, testing::ValuesIn(kLetterCases));

}  // namespace
