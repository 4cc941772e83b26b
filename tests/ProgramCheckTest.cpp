// --check: each kind of diagnostic once, at the line and column where the run met it.
#include "ProgramCheck.h"

#include <gtest/gtest.h>

#include "support/Watched.h"

namespace {

struct CheckCase {
  std::string source;
  std::string report;  // what --check writes, "" for a clean program
};

class CheckTable : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckTable, ReportsWhereTheRunMetIt) {
  const auto& [source, report] = GetParam();
  EXPECT_EQ(RunWatched<ProgramCheck>(source), report) << source;
}

const char* const kCommands = " (commands: f, l, ri, p, c, if)\n";

INSTANTIATE_TEST_SUITE_P(
    Diagnostics, CheckTable,
    testing::Values(
        CheckCase{"p(1)\nf(10) ri(90)\nif(0){f(5)}\nc(10,20,30)\nf(0)", ""},
        CheckCase{"p(1)\n  rt(90)\nf(1)",
                  std::string("prog.txt:2:3: warning: 'rt' is not a command, "
                              "so nothing happens here") +
                      kCommands +
                      "prog.txt:2:6: warning: '90' is a number that no command "
                      "takes, so it is read as a word and nothing happens "
                      "here" +
                      kCommands +
                      "prog.txt:3:1: warning: the program has 3 ')', so only 3 "
                      "words are read, and braces count as words: this and "
                      "the later commands are not carried out\n"},
        // A tab is one byte; a carriage return never counts.
        CheckCase{"f(25)\r\n\tf()\r\nc(1,2)ri(x))",
                  "prog.txt:2:2: warning: 'f' has no number, so it uses 25, the last number read\n"
                  "prog.txt:3:1: warning: 'c' has no blue number, so blue is 0\n"
                  "prog.txt:3:7: warning: 'ri' has no number, so it uses 25, the last number read\n"
                  "prog.txt:3:10: warning: 'x' is not a command, so nothing happens here" +
                      std::string(kCommands)},
        CheckCase{"c(300,-5,7)",
                  "prog.txt:1:1: warning: colour component 300 becomes 255 "
                  "(components go from 0 to 255)\n"
                  "prog.txt:1:1: warning: colour component -5 becomes 0 "
                  "(components go from 0 to 255)\n"},
        CheckCase{"if(0) f(5) {f(6)} f(7)",
                  "prog.txt:1:1: warning: 'if' with 0 has no block right after it, so everything "
                  "up to the next '{' is passed over, and that block too\n"},
        CheckCase{"if(0) {f(6) f(7)",
                  "prog.txt:1:1: warning: 'if' with 0 passes over its block, "
                  "which no '}' closes, so the rest of the program is passed "
                  "over\n"},
        CheckCase{"f(1)}f(2))",
                  "prog.txt:1:5: warning: '}' closes no block, so it does nothing "
                  "here (but it still counts as a word)\n"},
        CheckCase{"p(1)\n{\nf(1))",
                  "prog.txt:2:1: warning: '{' is still open when the program "
                  "ends: no '}' closes it\n"},
        CheckCase{std::string(300, 'q') + ") f(1)",
                  "prog.txt:1:1: warning: this word is longer than 255 characters, so it is cut "
                  "there; only its first letters decide what it does\n"
                  "prog.txt:1:1: warning: 'qqqqqqqqqqqqqqqqqqqqqqqq...' is not a command, so "
                  "nothing happens here" +
                      std::string(kCommands)}));

TEST(ProgramCheck, MoveLimitThatStopsTheProgramIsReportedOnceWhereItStops) {
  TestHost host;
  host.moveLimit = 2;
  EXPECT_EQ(RunWatched<ProgramCheck>("p(1)\nf(1)\nf(2)\n  f(3)\nf(4)", host),
            "prog.txt:4:3: warning: the move limit, 2, stops the program here: this and the "
            "later commands are not carried out\n");
}

}  // namespace
