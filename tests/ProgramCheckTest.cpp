// --check: a table of small learner programs, each with the finding it must give (place, kind
// and the words that carry its gist), and programs laid out unusually that must give none.
#include "ProgramCheck.h"

#include <gtest/gtest.h>

#include "TurtleRun.h"
#include "support/TempFolder.h"
#include "support/TestHost.h"

namespace {

class Findings : public FindingSink {
 public:
  void Add(const Finding& finding) override { all.push_back(finding); }
  std::vector<Finding> all;
};

struct Checked {
  std::vector<Finding> findings;
  RunOutcome outcome;
  int reported = 0;
  std::optional<std::string> line1;
};

Checked Check(const std::string& source, TestHost& host) {
  TempFolder folder;
  WriteBytes(folder / "prog.txt", source);
  Findings sink;
  SourceMap map;
  ProgramCheck check(folder / "prog.txt", map, sink);
  RunTurtleProgram({folder / "prog.txt", folder / "data.txt"}, host, nullptr, {&map, &check});
  check.Finish();
  return {sink.all, check.Outcome(), check.Reported(), check.SourceLines()(1)};
}

Checked Check(const std::string& source) {
  TestHost host;
  return Check(source, host);
}

std::string Listed(const std::vector<Finding>& findings) {
  std::string text;
  for (const Finding& f : findings) {
    text += std::to_string(f.Line) + ":" + std::to_string(f.Column) + "-" +
            std::to_string(f.EndColumn) + " " + f.Kind + ": " + f.Message +
            (f.Hint ? " [hint: " + *f.Hint + "]" : "") + "\n";
  }
  return text;
}

struct FindingCase {
  std::string source;
  std::uint64_t line, column, endColumn;
  std::string kind;
  std::vector<std::string> gist;  // in the message, or "hint:" and the hint
  std::size_t count;              // all findings of the program: one per mistake
};

class FindingTable : public testing::TestWithParam<FindingCase> {};

TEST_P(FindingTable, NamesTheCauseWhereItIs) {
  const FindingCase& c = GetParam();
  const Checked checked = Check(c.source);
  const std::string listed = Listed(checked.findings);
  EXPECT_EQ(checked.findings.size(), c.count) << c.source << "\n" << listed;
  EXPECT_EQ(checked.reported, static_cast<int>(checked.findings.size()));
  const auto found = std::find_if(checked.findings.begin(), checked.findings.end(),
                                  [&](const Finding& f) { return f.Kind == c.kind; });
  ASSERT_NE(found, checked.findings.end()) << c.source << "\n" << listed;
  EXPECT_EQ(found->Line, c.line) << listed;
  EXPECT_EQ(found->Column, c.column) << listed;
  EXPECT_EQ(found->EndColumn, c.endColumn) << listed;
  for (const std::string& words : c.gist) {
    if (words.starts_with("hint:")) {
      EXPECT_EQ(found->Hint, words.substr(5)) << listed;
    } else {
      EXPECT_NE(found->Message.find(words), std::string::npos) << words << "\n" << listed;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Learners, FindingTable,
    testing::Values(
        // Habits from other turtle languages, each with what to write.
        FindingCase{"p(1)\n  rt(90)\nf(10))",
                    2,
                    3,
                    8,
                    "unknown-word",
                    {"'rt' is not a command", "hint:ri(90)"},
                    1},
        FindingCase{"p(1)\nfd 100\nri(90)\n",
                    2,
                    1,
                    6,
                    "missing-open-paren",
                    {"'fd 100' has no '('", "'fd100ri'", "takes 90 from line 3",
                     "'ri(90)' on line 3 is lost", "hint:f(100)"},
                    1},
        FindingCase{"p(1)\nri 90\nf(50)\n",
                    2,
                    1,
                    5,
                    "missing-open-paren",
                    {"'ri90f'", "takes 50 from line 3 (a turn right by 50)",
                     "'f(50)' on line 3 is lost", "hint:ri(90)"},
                    2},  // and nothing is drawn: the move was lost
        FindingCase{"pendown\nf(100)\n",
                    1,
                    1,
                    7,
                    "missing-open-paren",
                    {"'pendownf'", "a pen 100 wide", "hint:p(1)"},
                    2},
        FindingCase{"p(1)\nFORWARD(100)\n",
                    2,
                    1,
                    12,
                    "capital-letters",
                    {"small letters", "hint:f(100)"},
                    2},
        FindingCase{"p(1)\nrepeat 4 [\nf(100)\nri(90)\n]\n",
                    2,
                    1,
                    10,
                    "no-loops",
                    {"there are no loops", "swallows 'f(100)' on line 3"},
                    3},
        FindingCase{
            "p(1)\nx=50\nf(x)\n", 2, 1, 4, "no-variables", {"there are no variables", "'x=50'"}, 3},
        // "else {" is one word: the blank goes, and a brace ends a line.
        FindingCase{"p(1) f(10) if(1){ f(10) } else { f(20) } ))\n",
                    1,
                    27,
                    32,
                    "no-else",
                    {"there is no else"},
                    2},
        FindingCase{
            "p(1) f(10) 1(90) f(10)", 1, 12, 12, "unknown-word", {"the digit 1", "l(90)"}, 2},
        // The ")" missing, and what stands in its place.
        FindingCase{"p(1)\nforward(100\nf(50)\nforward(100)\n",
                    2,
                    1,
                    11,
                    "missing-paren",
                    {"the ')' of 'forward(100' is missing", "one ')' too few", "hint:forward(100)"},
                    2},
        FindingCase{"p(1)\nf(100]\nri(90)\nf(10)\n",
                    2,
                    6,
                    6,
                    "wrong-paren",
                    {"']' stands where a ')' belongs", "hint:)"},
                    2},
        FindingCase{"p(1)\nf(100;\nri(90)\nf(10)\n", 2, 6, 6, "wrong-paren", {"';'"}, 2},
        // Numbers that do not mean what they look like.
        FindingCase{
            "p(1)\nf(050)\n", 2, 3, 5, "octal-number", {"octal", "it is 40, not 50", "hint:50"}, 1},
        FindingCase{"p(1)\nf(10)\nf(08)\n",
                    3,
                    3,
                    4,
                    "octal-number",
                    {"'08'", "it is 0, and '8' is left over", "hint:8"},
                    1},
        FindingCase{
            "p(1)\nf(99999999999)\n", 2, 3, 13, "number-too-big", {"becomes 1215752191"}, 1},
        FindingCase{"p(1)\nf(10.5)\n",
                    2,
                    3,
                    6,
                    "decimal-number",
                    {"'10.5' has a decimal point", "the number is 10", "hint:10"},
                    1},
        FindingCase{"p(1)\nf(10,5)\n",
                    2,
                    3,
                    6,
                    "decimal-number",
                    {"'10,5' has a decimal comma", "'5' is left over"},
                    1},
        FindingCase{"p(1)\nf(100px)\nf(10))\n",
                    2,
                    6,
                    7,
                    "unit-after-number",
                    {"'100px'", "read as the command 'p'", "a pen 100 wide"},
                    1},
        FindingCase{
            "p(1)\nri(90\xC2\xB0)\nf(10))\n", 2, 6, 7, "unit-after-number", {"degree sign"}, 1},
        FindingCase{"p(1)\nf(1O0)\n", 2, 4, 5, "letter-in-number", {"the letter O", "hint:00"}, 1},
        FindingCase{"p(1)\nif(4){ f(10) ri(90) }))\n",
                    2,
                    1,
                    5,
                    "if-not-a-loop",
                    {"'if(4)' runs its block once", "no loops"},
                    1},
        // Colours.
        FindingCase{"p(1)\nc(red)\nf(100))\n",
                    2,
                    1,
                    6,
                    "colour-name",
                    {"three numbers", "hint:c(255,0,0)"},
                    1},
        FindingCase{"p(1)\nc(#ff0000)\nf(100))\n", 2, 1, 10, "colour-name", {"hint:c(255,0,0)"}, 1},
        FindingCase{"p(1)\nc(255,0)\nf(10)\n",
                    2,
                    1,
                    8,
                    "missing-number",
                    {"has no blue number, so blue is 0"},
                    1},
        FindingCase{"p(1)\nc(300,-5,7) f(1)",
                    2,
                    1,
                    11,
                    "colour-range",
                    {"300 becomes 255 and -5 becomes 0"},
                    1},
        // Characters pasted from documents.
        FindingCase{"p(1)\nf(\xE2\x88\x92"
                    "10)\n",
                    2,
                    3,
                    5,
                    "look-alike-character",
                    {"U+2212 MINUS SIGN", "type '-'", "hint:-"},
                    1},
        FindingCase{"p(1) f(10)\xC2\xA0ri(90) f(10))",
                    1,
                    11,
                    12,
                    "look-alike-character",
                    {"U+00A0 NO-BREAK SPACE", "ordinary blank"},
                    1},
        FindingCase{"\xEF\xBB\xBFp(1)\nf(100))\n",
                    1,
                    1,
                    3,
                    "look-alike-character",
                    {"byte order mark", "U+FEFF", "'p' is no command"},
                    2},
        FindingCase{"p(1)\nf\xEF\xBC\x88"
                    "100\xEF\xBC\x89\nf(10)\n",
                    2,
                    2,
                    4,
                    "look-alike-character",
                    {"U+FF08 FULLWIDTH LEFT PARENTHESIS", "hint:("},
                    1},
        FindingCase{std::string("p\0(\0"
                                "1\0)\0",
                                8),
                    1,
                    1,
                    2,
                    "utf16-file",
                    {"UTF-16"},
                    1},
        // Comments the language does not have.
        FindingCase{"// a square\np(1)\nf(100)\n",
                    1,
                    1,
                    11,
                    "no-comments",
                    {"there are no comments", "swallows 'p(1)' on line 2"},
                    3},
        FindingCase{"p(1) f(10)\n# side\nf(20)\nf(20)\n",
                    2,
                    1,
                    6,
                    "no-comments",
                    {"'# side'", "swallows 'f(20)' on line 3"},
                    2},
        // The count of ")" that ends the run, pointing back at its cause.
        FindingCase{
            "p(1)\n  rt(90)\nf(1)\nf(2)",
            4,
            1,
            4,
            "paren-count-stop",
            {"'f(2)' is not carried out, nor anything after it", "because of 'rt' on line 2"},
            2},
        FindingCase{"fd 100\nrt 90\n",
                    1,
                    1,
                    2,
                    "paren-count-stop",
                    {"stops before its first word", "nothing is drawn", "as f(100)"},
                    1},
        FindingCase{"p(1) if(1){ f(10) } f(20)",
                    1,
                    19,
                    19,
                    "paren-count-stop",
                    {"add one ')' at the end for each brace"},
                    1},
        // What draws nothing, said once, by its cause.
        FindingCase{"f(100)\nri(90)\nf(100)\n",
                    1,
                    1,
                    6,
                    "nothing-drawn",
                    {"the pen is up", "p(1) before the first f"},
                    1},
        FindingCase{"p(1) p(0) f(100)",
                    1,
                    11,
                    16,
                    "nothing-drawn",
                    {"every move is made with the pen up", "'p(0)' on line 1"},
                    1},
        FindingCase{"p(3) f(0) ri(90) f(0)", 1, 6, 9, "nothing-drawn", {"length 0"}, 1},
        FindingCase{"", 1, 1, 1, "nothing-drawn", {"the file is empty"}, 1},
        FindingCase{" \n\t\r\n", 1, 1, 1, "nothing-drawn", {"no word"}, 1},
        FindingCase{
            "p(1)\nf(1000)\nf(10)\n", 3, 1, 5, "off-picture", {"(350, -650) to (350, -660)"}, 1},
        // Earlier kinds keep their places.
        FindingCase{"p(1) f(25)\r\n\tf()\r\n",
                    2,
                    2,
                    2,
                    "missing-number",
                    {"'f' has no number, so it uses 25"},
                    1},
        FindingCase{"p(1) if(0) f(5) {f(6)} f(7)",
                    1,
                    6,
                    7,
                    "if-passes-over",
                    {"no block right after it"},
                    1},
        FindingCase{"p(1) f(1)}f(2))", 1, 10, 10, "stray-brace", {"closes no block"}, 1},
        FindingCase{"p(1)\n{\nf(1))", 2, 1, 1, "open-brace", {"still open"}, 1}));

TEST(ProgramCheck, WordsStayOnTheirLineAndWholeCharactersWhenShortened) {
  // A word glued to the next line's letters is shown as it stands on its own line.
  const Checked glued = Check("p(1) f(10)\nabc=5\nf(20))");
  ASSERT_FALSE(glued.findings.empty());
  EXPECT_NE(glued.findings[0].Message.find("'abc=5'"), std::string::npos) << Listed(glued.findings);
  EXPECT_EQ(glued.findings[0].Message.find("abc=5f"), std::string::npos);
  // A long word of two-byte letters is cut between letters, never inside one.
  std::string word;
  for (int i = 0; i < 20; ++i) word += "\xC5\xBE";  // U+017E, two bytes
  const Checked cut = Check("p(1) f(10) x" + word + " f(10))");
  ASSERT_FALSE(cut.findings.empty());
  const std::string& message = cut.findings[0].Message;
  EXPECT_NE(message.find("'x" + word.substr(0, 22) + "...'"), std::string::npos) << message;
}

TEST(ProgramCheck, OneWordEarlyStopAtTheRestOfAMistakeIsNoSecondFinding) {
  const Checked checked = Check("p(1)\nf(10)\nFORWARD(100)\n");
  EXPECT_EQ(checked.findings.size(), 1u) << Listed(checked.findings);
  EXPECT_EQ(checked.outcome.Stop, RunEnd::ParenCount);
  EXPECT_EQ(checked.outcome.ForwardMoves, 1u);
}

TEST(ProgramCheck, MoveLimitThatStopsTheProgramIsReportedOnceWhereItStops) {
  TestHost host;
  host.moveLimit = 2;
  const Checked checked = Check("p(1)\nf(1)\nf(2)\n  f(3)\nf(4)", host);
  ASSERT_EQ(checked.findings.size(), 1u) << Listed(checked.findings);
  EXPECT_EQ(checked.findings[0].Kind, "move-limit-stop");
  EXPECT_EQ(checked.findings[0].Line, 4u);
  EXPECT_EQ(checked.findings[0].Column, 3u);
  EXPECT_EQ(checked.outcome.Stop, RunEnd::MoveLimit);
  EXPECT_EQ(checked.outcome.StopCount, 2);
  EXPECT_EQ(checked.outcome.ForwardMoves, 2u);
}

TEST(ProgramCheck, MoveLimitOfZeroIsWhyNothingIsDrawn) {
  TestHost host;
  host.moveLimit = 0;
  const Checked checked = Check("p(1) f(10)", host);
  ASSERT_EQ(checked.findings.size(), 1u) << Listed(checked.findings);
  EXPECT_EQ(checked.findings[0].Kind, "nothing-drawn");
  EXPECT_NE(checked.findings[0].Message.find("move limit is 0"), std::string::npos);
}

TEST(ProgramCheck, SourceLinesAreTheLinesAsWritten) {
  TempFolder folder;
  WriteBytes(folder / "prog.txt", "p(1)\r\n  f(10)\tri(90)\r\nf(5)");
  Findings sink;
  SourceMap map;
  ProgramCheck check(folder / "prog.txt", map, sink);
  TestHost host;
  RunTurtleProgram({folder / "prog.txt", folder / "data.txt"}, host, nullptr, {&map, &check});
  const SourceLineLookup lines = check.SourceLines();
  EXPECT_EQ(lines(1), "p(1)");
  EXPECT_EQ(lines(2), "  f(10)\tri(90)");
  EXPECT_EQ(lines(3), "f(5)");
  EXPECT_EQ(lines(9), std::nullopt);
}

// Programs laid out unusually, and other turtle languages' words that run as meant.
class CleanTable : public testing::TestWithParam<std::string> {};

TEST_P(CleanTable, GivesNoReport) {
  const Checked checked = Check(GetParam());
  EXPECT_TRUE(checked.findings.empty()) << GetParam() << "\n" << Listed(checked.findings);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, CleanTable,
    testing::Values("p(1)\nf(10) ri(90)\nif(0){f(5)}\nc(10,20,30)\nf(0)",
                    "p(2)f(100)ri(90)f(100)l(45)c(255,0,0)f(-50)", "p (1)\nf  (100)\nri\t(90)\n",
                    "p(1)\r\n\tf(100)\r\n\tri(90)\r\n",
                    "p(1) f(0x1F) ri(-90) f(+20) l(0xFFFFFFFF) f(0) f(07) f(00)",
                    "f(100) p(1) f(10) p(0) f(100) p(3) f(10)",
                    "p(1) forward(10) right(90) lt(90) fd(10) pd(1) pu(0) pendown(1) "
                    "color(255,0,0) pero(2) f(10)",
                    "p(1) if(1){ f(10) } f(20) ))", "p(1) if(0){ // a note\n } f(20)",
                    "p(1) forwardforwardforwardforwardforward(10) righteous(90) f(10)",
                    "p(1) f(10)\n\n\n", "p(1)\nf(300)\nf(300)\nri(180)\nf(600)\n"));

}  // namespace
