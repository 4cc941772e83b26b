// Sources that users do not mean to write: every run must end promptly, draw what the rules
// say, and never crash or lose a file.
#include <gtest/gtest.h>

#include "Exception.h"
#include "TurtleRun.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"
#include "support/TestHost.h"

namespace {

std::vector<TPoint> RunSource(const std::string& source, TestHost& host) {
  TempFolder folder;
  WriteBytes(folder / "source.txt", source);
  RunTurtleProgram({folder / "source.txt", folder / "data.txt"}, host, nullptr);
  return host.moveEnds;
}

std::vector<TPoint> RunSource(const std::string& source) {
  TestHost host;
  return RunSource(source, host);
}

TEST(HostileInput, EveryByteValue) {
  std::string source;
  for (int repeat = 0; repeat < 3; ++repeat)
    for (int byte = 0; byte < 256; ++byte)
      if (byte != 0x1A) source += static_cast<char>(byte);
  TestHost host;
  RunSource("p(1)f(10)" + source, host);
  // The program before the bytes runs; the bytes form words of their own and the run ends.
  ASSERT_FALSE(host.moveEnds.empty());
  EXPECT_EQ(host.moveEnds.front(), (TPoint{350, 340}));
}

TEST(HostileInput, HugeWidthsAndDistancesAtOddHeadings) {
  TestHost host;
  const auto ends = RunSource(
      "p(2147483647) ri(1) f(2147483647) f(-2147483647) ri(33) f(2147483647) l(7) f(-2147483647)",
      host);
  ASSERT_EQ(ends.size(), 4u);
  EXPECT_EQ(InkedPixels(host.bitmap), 700 * 700);  // a stroke wider than the picture fills it
}

TEST(HostileInput, HeadingsWrapPastTheThirtyTwoBitRange) {
  // -90 + 2 * (2^31 - 1) + 5 wraps to -87, which goes by the general formula.
  EXPECT_EQ(RunSource("ri(2147483647) ri(2147483647) ri(5) f(100)"), RunSource("ri(3) f(100)"));
  // Four turns by 2^30 add up to 2^32, which is no turn at all: straight up, exactly.
  EXPECT_EQ(RunSource("ri(1073741824) ri(1073741824) ri(1073741824) ri(1073741824) f(10)"),
            (std::vector<TPoint>{{350, 340}}));
}

TEST(HostileInput, NumbersWithHundredsOfDigitsKeepTheirLowBits) {
  // 300 sevens leave 1908874353 modulo 2^32.
  EXPECT_EQ(RunSource("ri(90) f(" + std::string(300, '7') + ")"),
            RunSource("ri(90) f(1908874353)"));
}

TEST(HostileInput, OneLongWordIsOneWord) {
  TestHost host;
  RunSource(std::string(1 << 20, 'f') + "(5)", host);
  EXPECT_EQ(host.moveEnds, (std::vector<TPoint>{{350, 345}}));
}

TEST(HostileInput, ManyRightParenthesesAndNoWords) {
  TestHost host;
  RunSource(std::string(100000, ')'), host);
  EXPECT_TRUE(host.moveEnds.empty());
  EXPECT_EQ(host.moveLimitReads, 1);
}

TEST(HostileInput, SourceNames) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "a folder");
  const std::string named = folder /
                            "my turtle \xc5\x99\xc3\xad\xc5\xa1"
                            "e.txt";
  WriteBytes(named, "p(1)f(10)");
  TestHost host;
  RunTurtleProgram({named, folder / "data.txt"}, host, nullptr);
  EXPECT_EQ(host.moveEnds.size(), 1u);
  for (const std::string& bad :
       {folder / "a folder", folder / "missing.txt", std::string(), folder / "data.txt/inside"}) {
    EXPECT_THROW(RunTurtleProgram({bad, folder / "out.txt"}, host, nullptr), EFOpenError) << bad;
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "out.txt"));
}

TEST(HostileInput, FullDiskWhileWritingTheCommandFileDrawsNothing) {
  TempFolder folder;
  std::string source;
  for (int i = 0; i < 20000; ++i) source += "p(1)f(1)";
  WriteBytes(folder / "source.txt", source);
  TestHost host;
  bool listed = false;
  try {
    RunTurtleProgram({folder / "source.txt", folder / "data.txt", DiskWithRoomFor(70000)}, host,
                     [&](const std::string&) { listed = true; });
    ADD_FAILURE() << "no error";
  } catch (const EWriteError& error) {
    EXPECT_EQ(error.Message(), "Stream write error");
  }
  EXPECT_FALSE(listed);
  EXPECT_TRUE(host.moveEnds.empty());
  EXPECT_EQ(host.moveLimitReads, 0);
}

}  // namespace
