// The text report: each finding with its source line and caret, hints as fix-its, notes,
// colours, the count at the end of a source in the reader's language and the cap on what is
// shown.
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
                   SourceLineLookup lines = LinesOf({"p(1)", "\t\u65E5 fd 100", "c(red)"}),
                   const Language& language = {}) {
  // The report writes into memory, in the order it is meant to be called: a source is begun, its
  // findings added, the source ended, then the report finished. The text is read only after that.
  MemoryStream out;
  TextReport report(out.Get(), colours, language);
  report.BeginSource("prog.txt", std::move(lines));
  for (const Finding& finding : findings) report.Add(finding);
  report.EndSource({});
  report.Finish();
  return out.Text();
}

// Places are a line with its first and last column, both included and counted in bytes. In the
// default second line the tab is column 1, the Japanese character takes 2 to 4 and the blank 5, so
// "fd" is 6 to 7.
const Finding kFd{{2, 6, 7},
                  FindingKind::UnknownWord,
                  Msg("'{word}' is not a command: to move, write {hint}.")
                      .With("word", "fd")
                      .With("hint", "f(100)"),
                  "f(100)",
                  std::nullopt,
                  {}};
const Finding kRed{
    {3, 3, 5},
    FindingKind::MissingNumber,
    Msg("'{word}' needs three numbers from 0 to 255, for red, green and blue.").With("word", "red"),
    std::nullopt,
    std::nullopt,
    {}};

TEST(TextReport, SourceLineWithCaretAndFixIt) {
  // The caret line counts screen cells, not bytes: the tab is shown as 8 blanks, the Japanese
  // character is 2 cells wide and the blank 1, so the caret stands after 11 cells. The hint is
  // written below it from the same cell.
  EXPECT_EQ(Report({kFd, kRed}),
            "prog.txt:2:6: warning: 'fd' is not a command: to move, write f(100).\n"
            "    2 |         \u65E5 fd 100\n"
            "      |            ^~\n"
            "      |            f(100)\n"
            "prog.txt:3:3: warning: 'red' needs three numbers from 0 to 255, for red, green and "
            "blue.\n"
            "    3 | c(red)\n"
            "      |   ^~~\n"
            "prog.txt: 2 warnings\n");
}

// A note follows the caret and hint lines; where it speaks of another place, its source line
// comes with it.
TEST(TextReport, NoteAfterTheFindingAtThePlaceItSpeaksOf) {
  Finding atAnotherPlace = kFd;
  // Moved because "fd" starts in column 1 of the lines used here.
  atAnotherPlace.Place = {2, 1, 2};
  atAnotherPlace.Note = FindingNote{{3, 1, 6}, Msg("The colour stays as it was.")};
  Finding atTheSamePlace = kRed;
  // The same place as the finding itself, so the note comes without repeating the source line.
  atTheSamePlace.Note = FindingNote{kRed.Place, Msg("The colour stays as it was.")};
  EXPECT_EQ(Report({atAnotherPlace, atTheSamePlace}, false, LinesOf({"", "fd 100", "c(red)"})),
            "prog.txt:2:1: warning: 'fd' is not a command: to move, write f(100).\n"
            "    2 | fd 100\n"
            "      | ^~\n"
            "      | f(100)\n"
            "prog.txt:3:1: note: The colour stays as it was.\n"
            "    3 | c(red)\n"
            "      | ^~~~~~\n"
            "prog.txt:3:3: warning: 'red' needs three numbers from 0 to 255, for red, green and "
            "blue.\n"
            "    3 | c(red)\n"
            "      |   ^~~\n"
            "prog.txt:3:3: note: The colour stays as it was.\n"
            "prog.txt: 2 warnings\n");
}

TEST(TextReport, CountIsSingularForOneAndNothingForACleanProgram) {
  const std::string one = Report({kRed});
  // The last "prog.txt:" begins the count line, so the text from there on is the count alone.
  EXPECT_EQ(one.substr(one.rfind("prog.txt:")), "prog.txt: 1 warning\n");
  EXPECT_EQ(Report({}), "");
}

// Czech has three plural forms: 1 nález, 2 to 4 nálezy, 5 and more nálezů; "warning:" stays
// English for the editors that read it.
TEST(TextReport, CzechCountHasCzechPluralForms) {
  // 22 takes the form for 5 and more: the Czech form goes by the whole number, not by its last
  // digit.
  const std::pair<std::size_t, const char*> counts[] = {{1, "1 nález"},    {2, "2 nálezy"},
                                                        {4, "4 nálezy"},   {5, "5 nálezů"},
                                                        {22, "22 nálezů"}, {100, "100 nálezů"}};
  for (const auto& [count, words] : counts) {
    const std::string report =
        Report(std::vector<Finding>(count, kRed), false, nullptr, LanguageNamed("cs"));
    EXPECT_EQ(report.substr(report.rfind("prog.txt:")), "prog.txt: " + std::string(words) + "\n");
    EXPECT_TRUE(report.starts_with("prog.txt:3:3: warning: 'red' potřebuje")) << report;
  }
  const std::pair<std::size_t, const char*> english[] = {{1, "1 warning"}, {2, "2 warnings"}};
  for (const auto& [count, words] : english) {
    const std::string report = Report(std::vector<Finding>(count, kRed), false, nullptr);
    EXPECT_EQ(report.substr(report.rfind("prog.txt:")), "prog.txt: " + std::string(words) + "\n");
  }
}

TEST(TextReport, WithoutTheSourceLineOnlyTheFindingsLine) {
  const std::string expected =
      "prog.txt:2:6: warning: 'fd' is not a command: to move, write f(100).\n"
      "prog.txt: 1 warning\n";
  // The line can be lacking in two ways: the lookup has no such line, or there is no lookup, in
  // which case it must not be called.
  EXPECT_EQ(Report({kFd}, false, LinesOf({})), expected);
  EXPECT_EQ(Report({kFd}, false, nullptr), expected);
}

TEST(TextReport, ColoursAsCompilersUseThem) {
  // Terminal codes: 1 is bold, 1;35 bold magenta, 32 green, and an empty code resets. The faulty
  // word is coloured in the source line as well as its caret, and each colour is reset before the
  // line ends.
  EXPECT_EQ(Report({kRed}, true),
            "\33[1mprog.txt:3:3:\33[m \33[1;35mwarning:\33[m 'red' needs three numbers from 0 to "
            "255, for red, green and blue.\n"
            "    3 | c(\33[1;35mred\33[m)\n"
            "      |   \33[1;35m^~~\33[m\n"
            "prog.txt: 1 warning\n");
  EXPECT_NE(Report({kFd}, true).find("\33[32mf(100)\33[m\n"), std::string::npos);
}

// A word quoted from a hostile source cannot move the cursor or change the terminal's colours.
TEST(TextReport, ControlCharactersInMessagesAreWrittenOut) {
  // Escape and "[2J" would clear the screen. C2 9B is U+009B in UTF-8, which some terminals take
  // as the start of a control sequence, so it is written as a code point. E9 alone is not UTF-8
  // and is written as a byte.
  Finding finding = kRed;
  finding.Text = Msg("'{word}' is not a command: the commands are f, l, ri, p, c and if.")
                     .With("word", "\33[2J\xC2\x9B\xE9");
  EXPECT_EQ(Report({finding}, false, nullptr),
            "prog.txt:3:3: warning: '<1B>[2J<U+009B><E9>' is not a command: the commands are f, "
            "l, ri, p, c and if.\n"
            "prog.txt: 1 warning\n");
}

// A huge faulty program shows its first findings and counts the rest.
TEST(TextReport, AtMostAThousandFindingsASource) {
  const std::vector<Finding> findings(1003, kRed);
  const std::string report = Report(findings, false, nullptr);
  std::size_t lines = 0;
  for (const char c : report) lines += c == '\n';
  // Without a lookup each finding takes one line: 1000 shown, one line for the 3 left out, and the
  // count, which still covers all 1003.
  EXPECT_EQ(lines, 1002u);
  const std::string end =
      "prog.txt: 3 more warnings not shown (only the first 1000 are)\n"
      "prog.txt: 1003 warnings\n";
  EXPECT_EQ(report.substr(report.size() - end.size()), end);
  // One finding over the cap, for the singular form of the line about those not shown.
  EXPECT_NE(Report(std::vector<Finding>(1001, kRed), false, nullptr)
                .find("prog.txt: 1 more warning not shown"),
            std::string::npos);
}

}  // namespace
