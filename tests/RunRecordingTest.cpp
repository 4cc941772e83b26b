// A run's recording for a diagnosis: each command the run read with its kind and the places of
// its word, numbers and ")" in the source, and each stroke with the command that drew it.
#include "RunRecording.h"

#include <gtest/gtest.h>

#include "support/RecordedRun.h"

namespace {

// Sources are run through RecordedRun under a limit on moves, and the commands, numbers and
// strokes are read back from its RunRecording; one test instead drives a canvas and a recording by
// hand. A stroke names its command by index into the command list, counted from 0. Byte offsets
// form half-open ranges into the source string, while Place counts lines and columns from 1 and
// includes the end column.
TEST(RunRecording, KeepsEachCommandWithItsPlacesAndEachStrokeWithItsCommand) {
  const std::string source = "p(2)\nforward(100) ri (90)\nc(255,\n0,0) f(0x10)\nleft(30)f(5)";
  const RecordedRun run(source, 1000000);
  const std::vector<RecordedCommand>& commands = run.Recording().Commands();
  // The loop below indexes expected by the recorded count, so a wrong count must end the test
  // before it reads past the array.
  ASSERT_EQ(commands.size(), 7u);
  struct Expected {
    CommandWord Kind;
    std::uint64_t Line, Column, EndColumn;
    const char* Text;  // from SourceBegin to SourceEnd
    bool PenDownAfter;
  };
  const Expected expected[] = {
      {CommandWord::Pen, 1, 1, 4, "p(2)", true},
      {CommandWord::Forward, 2, 1, 12, "forward(100)", true},
      {CommandWord::Right, 2, 14, 20, "ri (90)", true},
      // The colour's numbers stand over two lines: its span is its word alone.
      {CommandWord::Colour, 3, 1, 1, "c(255,\n0,0)", true},
      {CommandWord::Forward, 4, 6, 12, "f(0x10)", true},
      {CommandWord::Left, 5, 1, 8, "left(30)", true},
      {CommandWord::Forward, 5, 9, 12, "f(5)", true},
  };
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const RecordedCommand& command = commands[i];
    EXPECT_EQ(command.Kind, expected[i].Kind) << i;
    EXPECT_EQ(command.Place.Line, expected[i].Line) << i;
    EXPECT_EQ(command.Place.Column, expected[i].Column) << i;
    EXPECT_EQ(command.Place.EndColumn, expected[i].EndColumn) << i;
    EXPECT_EQ(source.substr(command.SourceBegin, command.SourceEnd - command.SourceBegin),
              expected[i].Text)
        << i;
    EXPECT_EQ(command.PenDownAfter, expected[i].PenDownAfter) << i;
  }
  EXPECT_EQ(source.substr(commands[1].SourceBegin, commands[1].WordLength), "forward");
  // Each number's bytes in the source, where they stand in a row.
  const RecordedNumber& hex = commands[4].Numbers.at(0);
  EXPECT_EQ(hex.Value, 16);
  EXPECT_TRUE(hex.InSource);
  EXPECT_EQ(source.substr(hex.SourceBegin, hex.SourceEnd - hex.SourceBegin), "0x10");
  ASSERT_EQ(commands[3].Numbers.size(), 3u);
  EXPECT_EQ(commands[3].Numbers[1].Value, 0);
  EXPECT_EQ(source.substr(commands[3].Numbers[1].SourceBegin, 1), "0");
  const std::vector<RecordedStroke>& strokes = run.Recording().Strokes();
  ASSERT_EQ(strokes.size(), 3u);
  // Of commands 0 to 6 only 1, 4 and 6 move forward; the pen, turn and colour commands draw
  // nothing, so the indices have gaps.
  EXPECT_EQ(strokes[0].Command, 1u);
  EXPECT_EQ(strokes[0].Stroke.To, (TPoint{350, 250}));
  EXPECT_EQ(strokes[1].Command, 4u);
  EXPECT_EQ(strokes[1].Stroke.Color, 255u);
  EXPECT_EQ(strokes[2].Command, 6u);
  EXPECT_FALSE(run.Recording().TooManyStrokes());
  EXPECT_FALSE(run.Recording().StoppedByMoveLimit());
}

TEST(RunRecording, AMissingNumberIsKeptAsUsedWithoutBytes) {
  const std::string source = "p(2) f(30) f() ri(90)";
  const RecordedRun run(source, 1000000);
  // Command 2 is f(), which runs with 30, the number f(30) gave before it; its byte range is
  // empty.
  const RecordedNumber& missing = run.Recording().Commands().at(2).Numbers.at(0);
  EXPECT_FALSE(missing.Read);
  EXPECT_FALSE(missing.InSource);
  EXPECT_EQ(missing.Value, 30);
  EXPECT_EQ(missing.SourceBegin, missing.SourceEnd);
}

TEST(RunRecording, TheCanvasListenerBeforeItIsStillTold) {
  TBitmap picture;
  TCanvas canvas(picture);
  int earlier = 0;
  canvas.OnStroke = [&earlier](const TStroke&) { ++earlier; };
  SourceMap map;
  RunRecording recording(map);
  recording.Attach(canvas);
  // No run reports commands here, so the word is given by hand before the line is drawn, and the
  // stroke has a command to belong to.
  recording.WordRead(0, "f", false);
  canvas.MoveTo(10, 10);
  canvas.LineTo(20, 10);
  EXPECT_EQ(earlier, 1);
  ASSERT_EQ(recording.Strokes().size(), 1u);
  EXPECT_EQ(recording.Strokes()[0].Stroke.From, (TPoint{10, 10}));
}

TEST(RunRecording, PastTheMostStrokesKeepsNoMoreAndSaysSo) {
  std::string source = "p(1)\n";
  // The bound is inclusive, so one stroke more is drawn than may be kept. Turning by 180 each time
  // sends the pen back and forth over the same step.
  for (std::size_t i = 0; i <= kMostRecordedStrokes; ++i) source += "f(1) ri(180)\n";
  const RecordedRun run(source, 1000000);
  EXPECT_TRUE(run.Recording().TooManyStrokes());
  EXPECT_EQ(run.Recording().Strokes().size(), kMostRecordedStrokes);
}

TEST(RunRecording, TheMoveLimitThatStoppedTheRun) {
  // With 2 moves allowed, the third f(10) stops the run and leaves two strokes.
  const RecordedRun run("p(2) f(10) f(10) f(10)", 2);
  EXPECT_TRUE(run.Recording().StoppedByMoveLimit());
  EXPECT_EQ(run.Recording().MoveLimit(), 2);
  EXPECT_EQ(run.Recording().Strokes().size(), 2u);
}

}  // namespace
