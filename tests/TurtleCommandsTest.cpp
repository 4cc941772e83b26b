#include "TurtleCommands.h"

#include <gtest/gtest.h>

#include <thread>

#include "support/RunProgram.h"

namespace {

struct MoveCase {
  std::vector<std::string> lines;
  std::vector<TPoint> moveEnds;  // the current position after each forward move
};

class WorkedExamples : public testing::TestWithParam<MoveCase> {};

TEST_P(WorkedExamples, EndWhereTheRulesSay) {
  TestHost host;
  RunCommandLines(host, GetParam().lines, 100);
  EXPECT_EQ(host.moveEnds, GetParam().moveEnds);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, WorkedExamples,
    testing::Values(MoveCase{{"f 10"}, {{350, 340}}}, MoveCase{{"ri 45", "f 100"}, {{420, 280}}},
                    // Angle formed in extended precision, rounded to double: cosine just under 0.5.
                    MoveCase{{"ri 30", "f 10"}, {{354, 342}}},
                    // Heading 360 goes by the general formula; its sine is a tiny negative number.
                    MoveCase{{"ri 180", "f 5", "ri 270", "f 10"}, {{350, 355}, {360, 354}}},
                    MoveCase{{"l 90", "f 10"}, {{340, 350}}},
                    MoveCase{{"ri 90", "ri 90", "ri 90", "ri 90", "ri 90", "f 10"}, {{360, 350}}},
                    MoveCase{{"ri 90", "f 10", "ri 90", "f 10", "ri -270", "f 10"},
                             {{360, 350}, {360, 360}, {350, 360}}},
                    MoveCase{{"f 0x10", "f 010", "f -5", "f 4294967306"},
                             {{350, 334}, {350, 326}, {350, 331}, {350, 321}}},
                    // Words are dispatched on their first one or two letters only.
                    MoveCase{{"right 90", "fd 10", "left 90", "forward 5"},
                             {{360, 350}, {360, 345}}},
                    MoveCase{{"rt 90", "f 10"}, {{350, 340}}},
                    // A turn without its number turns by the number read last.
                    MoveCase{{"f 30", "l", "f 10"}, {{350, 320}, {345, 312}}},
                    MoveCase{{"f 30", "l 30", "f 10"}, {{350, 320}, {345, 312}}},
                    // Positions wrap modulo 2^32, and so do the additions of 350.
                    MoveCase{{"ri 90", "f 2147483647", "f 2147483647", "f 3"},
                             {{-2147483299, 350}, {348, 350}, {351, 350}}}));

struct AdvanceCase {
  std::int32_t heading, distance, startX, startY, endX, endY;
};

TEST(AdvanceTurtle, TruncatesTheNewPositionTowardZero) {
  const AdvanceCase cases[] = {
      {45, 100, 0, 0, 70, 70},
      {45, -100, 0, 0, -70, -70},
      {360, 10, 0, 5, 10, 4},
      {-45, 100, 0, 0, 70, -70},
      {135, 1, 0, 0, 0, 0},
      {0, 7, -2147483647 - 1, 0, -2147483641, 0},
      {1, 2147483647, 0, 0, 2147156574, 37478757},
  };
  for (const auto& c : cases) {
    TurtleState turtle{c.startX, c.startY, c.heading, 0};
    AdvanceTurtle(turtle, c.distance);
    EXPECT_EQ(turtle.OffsetX, c.endX) << c.heading << " " << c.distance;
    EXPECT_EQ(turtle.OffsetY, c.endY) << c.heading << " " << c.distance;
  }
}

// Headings 65,536 apart share a slot of the table of remembered headings: each still moves by
// its own sine and cosine, also the first time, when the slot is empty (a fresh thread's).
TEST(AdvanceTurtle, HeadingsSharingARememberedSlotEachMoveTheirOwnWay) {
  const AdvanceCase cases[] = {
      {1, 100, 0, 0, 99, 1},   {65537, 100, 0, 0, 95, 29}, {-65535, 100, 0, 0, 96, -25},
      {1, 100, 0, 0, 99, 1},   {65537, 100, 0, 0, 95, 29}, {65536, 100, 0, 0, 96, 27},
      {-1, 100, 0, 0, 99, -1}, {65535, 100, 0, 0, 96, 25},
  };
  std::thread([&] {
    for (const auto& c : cases) {
      TurtleState turtle{c.startX, c.startY, c.heading, 0};
      AdvanceTurtle(turtle, c.distance);
      EXPECT_EQ(turtle.OffsetX, c.endX) << c.heading;
      EXPECT_EQ(turtle.OffsetY, c.endY) << c.heading;
    }
  }).join();
}

TEST(PenCommand, SetsStyleAndWidth) {
  struct PenCase {
    const char* line;
    TPenStyle style;
    int width;
  };
  for (const auto& c : {PenCase{"p 0", psClear, 4}, PenCase{"p -3", psClear, 4},
                        PenCase{"p 3", psSolid, 3}, PenCase{"p", psClear, 4}}) {
    TestHost host;
    host.canvas.Pen.SetWidth(4);
    RunCommandLines(host, {c.line}, 10);
    EXPECT_EQ(host.canvas.Pen.Style, c.style) << c.line;
    EXPECT_EQ(host.canvas.Pen.Width(), c.width) << c.line;
  }
}

TEST(ColourCommand, LimitsComponentsAndKeepsThoseMissing) {
  struct ColourCase {
    std::vector<std::string> lines;
    TColor colour;
  };
  const ColourCase cases[] = {
      {{"c 300 -5 128"}, 255 + 128 * 65536},
      {{"c 10 20", "f 5"}, 10 + 20 * 256},
      {{"c 1 2 3", "f 5", "c", "f 5"}, 1 + 2 * 256},
      {{"c 0x10 010 0xff"}, 16 + 8 * 256 + 255 * 65536},
  };
  for (const auto& c : cases) {
    TestHost host;
    RunCommandLines(host, c.lines, 100);
    EXPECT_EQ(host.canvas.Pen.Color, c.colour) << c.lines[0];
  }
}

TEST(ColourCommand, AWordAfterAShortColourIsStillACommand) {
  TestHost host;
  RunCommandLines(host, {"c 10 20", "f 5"}, 100);
  EXPECT_EQ(host.moveEnds, (std::vector<TPoint>{{350, 345}}));
}

}  // namespace
