#include "TurtleRun.h"

#include <gtest/gtest.h>

#include <thread>

#include "Exception.h"
#include "support/NamedPipe.h"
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

// Without a source wait, as in the renderer: a pipe's writer and its bytes are waited for, as
// any command-line program waits (`turtle-render -o x.png p & cat prog.txt > p`).
TEST(TurtleRun, PipeWithoutASourceWaitIsWaitedFor) {
  TempFolder folder;
  const std::string pipe = MakeNamedPipe(folder / "pipe");
  std::thread writer([&] {
    const int fd = ::open(pipe.c_str(), O_WRONLY);
    EXPECT_EQ(::write(fd, "p(1)f(10)", 9), 9);
    ::close(fd);
  });
  TestHost host;
  RunTurtleProgram({pipe, folder / "data.txt"}, host, nullptr);
  writer.join();
  EXPECT_EQ(host.moveEnds, (std::vector<TPoint>{{350, 340}}));
}

// With a source wait, as in the window: a pipe that no program writes to reads at once as an
// empty program; a regular file never calls the wait.
TEST(TurtleRun, WithASourceWaitAPipeWithoutAWriterIsAnEmptyProgram) {
  TempFolder folder;
  int waits = 0;
  TurtleRunFiles files{MakeNamedPipe(folder / "pipe"), folder / "data.txt"};
  files.SourceWait = [&](int) { ++waits; };
  TestHost host;
  std::string listed = "not listed";
  RunTurtleProgram(files, host,
                   [&](const std::string& commandFile) { listed = ReadBytes(commandFile); });
  EXPECT_EQ(listed, "");
  EXPECT_EQ(host.moveLimitReads, 1);
  EXPECT_EQ(waits, 0);

  WriteBytes(folder / "soubor.txt", std::string(200000, ')'));
  files.Source = folder / "soubor.txt";
  RunTurtleProgram(files, host, nullptr);
  EXPECT_EQ(waits, 0);
}

// The wait is called while the writer is slow, and between reads; the program still runs
// whole once the writer closes. A wait that throws ends the run before the listing.
TEST(TurtleRun, WithASourceWaitASlowPipeIsWaitedForThroughIt) {
  TempFolder folder;
  const std::string pipe = MakeNamedPipe(folder / "pipe");
  TurtleRunFiles files{pipe, folder / "data.txt"};
  {
    PipeWriter writer(pipe);
    std::vector<std::string> pieces = {"p(1", ")f", "(10)", "f(5)"};
    int waits = 0;
    files.SourceWait = [&](int) {
      if (waits < static_cast<int>(pieces.size())) {
        writer.Write(pieces[static_cast<std::size_t>(waits)]);
      } else {
        writer.Close();
      }
      ++waits;
    };
    TestHost host;
    std::string listed;
    RunTurtleProgram(files, host,
                     [&](const std::string& commandFile) { listed = ReadBytes(commandFile); });
    EXPECT_EQ(listed, "p 1\r\nf 10\r\nf 5\r\n");
    EXPECT_EQ(host.moveEnds, (std::vector<TPoint>{{350, 340}, {350, 335}}));
    EXPECT_GE(waits, 5);
  }
  {
    PipeWriter writer(pipe);
    writer.Write("p(1)f(10)");
    files.SourceWait = [](int) { throw EAbort(); };
    TestHost host;
    bool listed = false;
    EXPECT_THROW(RunTurtleProgram(files, host, [&](const std::string&) { listed = true; }), EAbort);
    EXPECT_FALSE(listed);
    EXPECT_TRUE(host.moveEnds.empty());
  }
}

}  // namespace
