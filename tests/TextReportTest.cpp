// The text report: each finding with its source line and caret, hints as fix-its, colours, the
// count at the end of a source and the cap on what is shown.
#include "TextReport.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/Watched.h"

namespace {

SourceLineLookup LinesOf(std::vector<std::string> lines) {
  return [lines](std::uint64_t line) -> std::optional<std::string> {
    if (line == 0 || line > lines.size()) return std::nullopt;
    return lines[line - 1];
  };
}

std::string Report(const std::vector<Finding>& findings, bool colours = false,
                   SourceLineLookup lines = LinesOf({"p(1)", "\t\u65E5 fd 100", "c(red)"})) {
  MemoryStream out;
  TextReport report(out.Get(), colours);
  report.BeginSource("prog.txt", std::move(lines));
  for (const Finding& finding : findings) report.Add(finding);
  report.EndSource({});
  report.Finish();
  return out.Text();
}

const Finding kFd{2, 6, 7, "unknown-word", "'fd' is not a command", "f(100)"};
const Finding kRed{3, 3, 5, "missing-number", "'red' is no number", std::nullopt};

TEST(TextReport, SourceLineWithCaretAndFixIt) {
  EXPECT_EQ(Report({kFd, kRed}),
            "prog.txt:2:6: warning: 'fd' is not a command\n"
            "    2 |         \u65E5 fd 100\n"
            "      |            ^~\n"
            "      |            f(100)\n"
            "prog.txt:3:3: warning: 'red' is no number\n"
            "    3 | c(red)\n"
            "      |   ^~~\n"
            "prog.txt: 2 warnings\n");
}

TEST(TextReport, CountIsSingularForOneAndNothingForACleanProgram) {
  const std::string one = Report({kRed});
  EXPECT_EQ(one.substr(one.rfind("prog.txt:")), "prog.txt: 1 warning\n");
  EXPECT_EQ(Report({}), "");
}

TEST(TextReport, WithoutTheSourceLineOnlyTheFindingsLine) {
  EXPECT_EQ(Report({kFd}, false, LinesOf({})),
            "prog.txt:2:6: warning: 'fd' is not a command\nprog.txt: 1 warning\n");
  EXPECT_EQ(Report({kFd}, false, nullptr),
            "prog.txt:2:6: warning: 'fd' is not a command\nprog.txt: 1 warning\n");
}

TEST(TextReport, ColoursAsCompilersUseThem) {
  EXPECT_EQ(Report({kRed}, true),
            "\33[1mprog.txt:3:3:\33[m \33[1;35mwarning:\33[m 'red' is no number\n"
            "    3 | c(\33[1;35mred\33[m)\n"
            "      |   \33[1;35m^~~\33[m\n"
            "prog.txt: 1 warning\n");
  EXPECT_NE(Report({kFd}, true).find("\33[32mf(100)\33[m\n"), std::string::npos);
}

// A word quoted from a hostile source cannot move the cursor or change the terminal's colours.
TEST(TextReport, ControlCharactersInMessagesAreWrittenOut) {
  const Finding finding{1,           1, 1, "unknown-word", "'\33[2J\xC2\x9B\xE9' is not a command",
                        std::nullopt};
  EXPECT_EQ(Report({finding}, false, nullptr),
            "prog.txt:1:1: warning: '<1B>[2J<U+009B><E9>' is not a command\n"
            "prog.txt: 1 warning\n");
}

// A huge faulty program shows its first findings and counts the rest.
TEST(TextReport, AtMostAThousandFindingsASource) {
  const std::vector<Finding> findings(1003, kRed);
  const std::string report = Report(findings, false, nullptr);
  std::size_t lines = 0;
  for (const char c : report) lines += c == '\n';
  EXPECT_EQ(lines, 1002u);
  const std::string end =
      "prog.txt: 3 more warnings not shown (only the first 1000 are)\n"
      "prog.txt: 1003 warnings\n";
  EXPECT_EQ(report.substr(report.size() - end.size()), end);
  EXPECT_NE(Report(std::vector<Finding>(1001, kRed), false, nullptr)
                .find("prog.txt: 1 more warning not shown"),
            std::string::npos);
}

}  // namespace
