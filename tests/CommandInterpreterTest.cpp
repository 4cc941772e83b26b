#include "CommandInterpreter.h"

#include <gtest/gtest.h>

#include "Exception.h"
#include "support/RunProgram.h"

namespace {

using Points = std::vector<TPoint>;

TEST(CommandInterpreter, StartOfARunLiftsThePenAndCentresIt) {
  TestHost host;
  host.canvas.Pen.SetWidth(5);
  host.canvas.Pen.Color = 0x123456;
  host.canvas.MoveTo(3, 4);
  RunCommandLines(host, {"p 1", "f 10"}, 0);
  EXPECT_EQ(host.canvas.Pen.Style, psClear);
  EXPECT_EQ(host.canvas.Pen.Width(), 5);
  EXPECT_EQ(host.canvas.Pen.Color, 0x123456u);
  EXPECT_EQ(host.canvas.PenPos(), (TPoint{350, 350}));
  EXPECT_EQ(host.moveLimitReads, 1);
  EXPECT_TRUE(host.moveEnds.empty());
}

TEST(CommandInterpreter, ReadsTheMoveLimitBeforeEveryWord) {
  TestHost host;
  RunCommandLines(host, {"f 1", "f 2"}, 2);
  EXPECT_EQ(host.moveLimitReads, 3);  // before each of the two words and at the stop
  EXPECT_EQ(host.moveEnds.size(), 2u);
}

TEST(CommandInterpreter, MoveLimitOfZeroOrLessReadsNoWord) {
  for (const std::int32_t limit : {0, -1, -2147483647 - 1}) {
    TestHost host;
    host.moveLimit = limit;
    RunCommandLines(host, {"p 1", "f 10"}, 2);
    EXPECT_EQ(host.canvas.Pen.Width(), 0);
    EXPECT_TRUE(host.moveEnds.empty());
  }
}

TEST(CommandInterpreter, StopsBeforeTheMoveThatExceedsTheLimit) {
  TestHost host;
  host.moveLimit = 2;
  RunCommandLines(host, {"p 1", "f 10", "f 10", "f 10", "c 255 0 0"}, 5);
  EXPECT_EQ(host.moveEnds, (Points{{350, 340}, {350, 330}}));
  EXPECT_EQ(host.canvas.Pen.Color, clBlack);
  EXPECT_EQ(InkedPixels(host.bitmap), 20);
}

TEST(CommandInterpreter, ANewMoveLimitAppliesFromTheNextWord) {
  TestHost host;
  host.afterMove = [&host] { host.moveLimit = 1; };
  RunCommandLines(host, {"f 10", "f 10", "f 10"}, 5);
  EXPECT_EQ(host.moveEnds.size(), 1u);
}

struct StopCase {
  std::vector<std::string> lines;
  std::int32_t commandCount;
  Points moveEnds;
};

class StopRules : public testing::TestWithParam<StopCase> {};

TEST_P(StopRules, StopAtTheWordCountTheLimitOrTheEnd) {
  TestHost host;
  RunCommandLines(host, GetParam().lines, GetParam().commandCount);
  EXPECT_EQ(host.moveEnds, GetParam().moveEnds);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, StopRules,
    testing::Values(
        // The words read are the pen command, the conditional and the opening brace.
        StopCase{{"p 1", "if 1", "{", "f 10", "}"}, 3, {}},
        StopCase{{"p 1", "if 1", "{", "f 10", "}"}, 5, {{350, 340}}},
        // A conditional with 0 passes over its block; the passed text forms no words.
        StopCase{{"p 1", "if 0", "{", "f 10", "}", "f 20"}, 4, {{350, 330}}},
        StopCase{{"if 0", "{", "if 1", "{", "f 5", "}", "}", "f 7"}, 3, {{350, 343}}},
        StopCase{{"if 0", "text before the brace {", "f 5", "}", "f 7"}, 3, {{350, 343}}},
        // Without a "{" after it the rest of the file is passed over.
        StopCase{{"if 0", "f 10", "f 20"}, 10, {}},
        // An unclosed block ends with the file.
        StopCase{{"if 0", "{", "{", "f 10", "}", "f 20"}, 10, {}},
        // "repeat" does nothing and "4" is a word of its own.
        StopCase{{"repeat 4", "f 10"}, 2, {}}, StopCase{{"repeat 4", "f 10"}, 3, {{350, 340}}},
        // Fewer words than CommandCount: the end of the file ends the run.
        StopCase{{"f 10"}, 1000, {{350, 340}}},
        // A conditional without its number uses the number read last.
        StopCase{{"f 0", "if", "{", "f 5", "}", "f 7"}, 10, {{350, 350}, {350, 343}}}));

TEST(CommandInterpreter, MissingCommandFileIsAnOpenError) {
  TestHost host;
  TempFolder folder;
  EXPECT_THROW(CommandInterpreter(host).Run(folder / "data.txt", 1), EFOpenError);
}

}  // namespace
