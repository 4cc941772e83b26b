#include "TurtleRun.h"

#include <gtest/gtest.h>

#include "Exception.h"
#include "support/TempFolder.h"
#include "support/TestHost.h"

namespace {

TEST(TurtleRun, NormalizesListsThenDraws) {
  TempFolder folder;
  WriteBytes(folder / "soubor.txt", "p(1)\nc(255, 0, 0)\nf(10)\n");
  TestHost host;
  std::string listed;
  RunTurtleProgram({folder / "soubor.txt", folder / "data.txt"}, host,
                   [&](const std::string& commandFile) {
                     listed = ReadBytes(commandFile);
                     EXPECT_TRUE(host.moveEnds.empty()) << "listing comes before drawing";
                   });
  EXPECT_EQ(listed, "p 1\r\nc 255 0 0\r\nf 10\r\n");
  EXPECT_EQ(host.moveEnds, (std::vector<TPoint>{{350, 340}}));
  EXPECT_EQ(host.bitmap.Pixel(350, 345), 0x0000FFu);
}

TEST(TurtleRun, ListingThatFailsEndsTheRunBeforeDrawing) {
  TempFolder folder;
  WriteBytes(folder / "soubor.txt", "p(1)f(10)");
  TestHost host;
  EXPECT_THROW(RunTurtleProgram({folder / "soubor.txt", folder / "data.txt"}, host,
                                [](const std::string&) { throw EInvalidOperation("too large"); }),
               EInvalidOperation);
  EXPECT_TRUE(host.moveEnds.empty());
  EXPECT_EQ(host.moveLimitReads, 0);
}

TEST(TurtleRun, ConsecutiveRunsKeepPenWidthAndColourButLiftThePen) {
  TempFolder folder;
  TestHost host;
  WriteBytes(folder / "first.txt", "p(3)c(0,0,255)f(10)");
  RunTurtleProgram({folder / "first.txt", folder / "data.txt"}, host, nullptr);
  const int firstRun = InkedPixels(host.bitmap);
  WriteBytes(folder / "second.txt", "f(20)ri(90)f(20)");
  RunTurtleProgram({folder / "second.txt", folder / "data.txt"}, host, nullptr);
  EXPECT_EQ(host.canvas.Pen.Style, psClear);
  EXPECT_EQ(InkedPixels(host.bitmap), firstRun);  // every run starts with the pen up
  WriteBytes(folder / "third.txt", "p(1)ri(90)f(20)");
  RunTurtleProgram({folder / "third.txt", folder / "data.txt"}, host, nullptr);
  EXPECT_EQ(host.bitmap.Pixel(365, 350), 0xFF0000u);  // blue, from the first run
}

}  // namespace
