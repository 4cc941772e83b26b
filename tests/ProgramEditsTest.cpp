// The changes a diagnosis's hints stand for, written from a run's recording: each as the
// program reads once it is made, and where a byte it needs does not stand in the source, none.
#include "ProgramEdits.h"

#include <gtest/gtest.h>

#include "support/RecordedRun.h"

namespace {

std::string Edited(const std::string& source, const std::optional<std::vector<SourceEdit>>& edits) {
  return edits ? ApplyEdits(source, *edits) : "(none)";
}

TEST(ProgramEdits, TurnsSwappedAtTheLettersThatNameThem) {
  const std::pair<const char*, const char*> cases[] = {
      {"l(90) ri(45)", "ri(90) l(45)"},
      {"left(90)\nright(30)\n", "right(90)\nleft(30)\n"},
      // Only the letters that name the command change: the rest of the word stays.
      {"lt(90) rightwards(5)", "rit(90) lghtwards(5)"},
      // A turn passed over is not read, so it stays.
      {"if(0){ l(10) } ri(20)", "if(0){ l(10) } l(20)"},
      {"p(2) f(100)", "(none)"},
  };
  for (const auto& [source, expected] : cases) {
    const RecordedRun run(source, 1000000);
    EXPECT_EQ(Edited(source, TurnsSwapped(source, run.Recording().Commands())), expected) << source;
  }
}

TEST(ProgramEdits, MovesScaledInDecimalWhereTheyChange) {
  const std::string source = "p(2) f(90) ri(90) f(0x2D)\nforward(0) f(-45)";
  const RecordedRun run(source, 1000000);
  EXPECT_EQ(ApplyEdits(source, MovesScaled(source, run.Recording().Commands(), 90)),
            "p(2) f(100) ri(90) f(50)\nforward(0) f(-50)");
}

TEST(ProgramEdits, MovesLeftOutWithTheirLinesWhereTheyStandAlone) {
  const std::pair<const char*, const char*> cases[] = {
      {"f(20)\nri(90)\nf(30)\np(2)\nf(100)\n", "ri(90)\np(2)\nf(100)\n"},
      {"ri(90) f(20) l(90) p(2) f(100)", "ri(90) l(90) p(2) f(100)"},
      {"  forward( 20 )  \np(2) f(100)", "p(2) f(100)"},
      // A number on the next line: the move stays with 0.
      {"f(\n20) p(2) f(100)", "f(\n0) p(2) f(100)"},
      {"ri(90) p(2) f(100)", "(none)"},
  };
  for (const auto& [source, expected] : cases) {
    const RecordedRun run(source, 1000000);
    const std::vector<RecordedCommand>& commands = run.Recording().Commands();
    const std::size_t firstLine = run.Recording().Strokes().at(0).Command;
    EXPECT_EQ(Edited(source, MovesLeftOut(source, commands, firstLine)), expected) << source;
  }
}

TEST(ProgramEdits, InsertedOnALineOfItsOwnWhereTheCommandBeginsOne) {
  const std::string source = "p(2)\n  f(100) f(50)";
  const RecordedRun run(source, 1000000);
  const std::vector<RecordedCommand>& commands = run.Recording().Commands();
  EXPECT_EQ(ApplyEdits(source, {InsertedBefore(source, commands[0], "l(90)")}),
            "l(90)\np(2)\n  f(100) f(50)");
  EXPECT_EQ(ApplyEdits(source, {InsertedBefore(source, commands[1], "c(0,0,255)")}),
            "p(2)\n  c(0,0,255)\nf(100) f(50)");
  const SourceEdit between = InsertedBefore(source, commands[2], "c(0,0,255)");
  EXPECT_EQ(ApplyEdits(source, {between}), "p(2)\n  f(100) c(0,0,255) f(50)");
  EXPECT_EQ(between.Place.Line, 2u);
  EXPECT_EQ(between.Place.Column, 10u);
}

TEST(ProgramEdits, ACommandReplacedOnlyWhereItEndsWithItsParen) {
  const std::string source = "c(255,0,0) f(10) c(0,\n0,255) f(10)";
  const RecordedRun run(source, 1000000);
  const std::vector<RecordedCommand>& commands = run.Recording().Commands();
  const std::optional<SourceEdit> first = CommandReplaced(source, commands[0], "c(0,128,0)");
  ASSERT_TRUE(first);
  EXPECT_EQ(ApplyEdits(source, {*first}), "c(0,128,0) f(10) c(0,\n0,255) f(10)");
  EXPECT_FALSE(CommandReplaced(source, commands[2], "c(0,128,0)"));
  EXPECT_EQ(EditedCommandText(source, commands[0], {*first}), "c(0,128,0)");
}

}  // namespace
