// Source lines read back from a regular file, in any order, for the lines under findings.
#include "SourceLines.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/TempFolder.h"

namespace {

TEST(SourceLines, LinesWithoutTheirLineBreaks) {
  TempFolder folder;
  WriteBytes(folder / "s.txt", "p(1)\r\n\tf(10)\n\nlast");
  const SourceLineLookup lines = RegularFileLines(folder / "s.txt");
  EXPECT_EQ(lines(2), "\tf(10)");
  EXPECT_EQ(lines(1), "p(1)");
  EXPECT_EQ(lines(3), "");
  EXPECT_EQ(lines(4), "last");
  EXPECT_EQ(lines(5), std::nullopt);
  EXPECT_EQ(lines(0), std::nullopt);
  EXPECT_EQ(lines(2), "\tf(10)");

  WriteBytes(folder / "t.txt", "f(1)\n");
  const SourceLineLookup ending = RegularFileLines(folder / "t.txt");
  EXPECT_EQ(ending(2), "");
  EXPECT_EQ(ending(3), std::nullopt);
  EXPECT_EQ(ending(1), "f(1)");
}

TEST(SourceLines, BackAndForthThroughALongFile) {
  TempFolder folder;
  std::string text;
  for (int i = 1; i <= 5000; ++i) text += "f(" + std::to_string(i) + ")\n";
  WriteBytes(folder / "s.txt", text);
  const SourceLineLookup lines = RegularFileLines(folder / "s.txt");
  for (const int line : {4999, 1, 2048, 1025, 1024, 5000, 3000, 2}) {
    EXPECT_EQ(lines(line), "f(" + std::to_string(line) + ")") << line;
  }
}

// A pipe cannot be read a second time; it is not even opened.
TEST(SourceLines, NoLinesButFromARegularFile) {
  TempFolder folder;
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  EXPECT_EQ(RegularFileLines(folder / "pipe")(1), std::nullopt);
  EXPECT_EQ(RegularFileLines(folder / "missing.txt")(1), std::nullopt);
}

}  // namespace
