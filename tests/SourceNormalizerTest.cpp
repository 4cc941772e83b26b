/*
 * Runs the normalizer on files in a temporary folder and checks the exact bytes of the command
 * file, the returned count and the errors. The rules these bytes show: "(" and "," each become a
 * space, ")" becomes CR LF and is counted, "{" and "}" are kept and followed by CR LF, and blanks
 * and line ends of the source are dropped. The tests write the source first, call Run, then read
 * the command file back, also after an error, because what a failed run leaves on disk is part of
 * what is checked.
 */
#include "SourceNormalizer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <random>

#include "Exception.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"

namespace {

// The count is of right parentheses, not of lines with a command: "))" gives 2 for two empty
// lines, while "f(100" gives 0 although its command is written, without a line end.
struct NormalizeCase {
  std::string source;
  std::string commandFile;
  std::int32_t commandCount;
};

class NormalizeTable : public testing::TestWithParam<NormalizeCase> {};

TEST_P(NormalizeTable, WritesCommandFileAndCountsRightParentheses) {
  const auto& [source, expected, count] = GetParam();
  TempFolder folder;
  WriteBytes(folder / "soubor.txt", source);
  EXPECT_EQ(SourceNormalizer().Run(folder / "soubor.txt", folder / "data.txt"), count);
  EXPECT_EQ(ReadBytes(folder / "data.txt"), expected);
}

// In "if(0){f(10)}" the two ")" give the count of 2, and the braces add line ends without being
// counted. The literal with 0x1A is split because the "f" after it is a hex digit and would be
// read as part of the escape. The case with a zero byte passes its length of 5, since a string
// made from the bare literal would end at that byte.
INSTANTIATE_TEST_SUITE_P(
    Sources, NormalizeTable,
    testing::Values(
        NormalizeCase{"f(100)", "f 100\r\n", 1}, NormalizeCase{"f(100", "f 100", 0},
        NormalizeCase{"f (1 0)", "f 10\r\n", 1}, NormalizeCase{"f100", "f100", 0},
        NormalizeCase{"c(1,,2)", "c 1  2\r\n", 1}, NormalizeCase{"))", "\r\n\r\n", 2},
        NormalizeCase{"f(1)}", "f 1\r\n}\r\n", 1},
        NormalizeCase{"if(0){f(10)}", "if 0\r\n{\r\nf 10\r\n}\r\n", 2}, NormalizeCase{"", "", 0},
        NormalizeCase{" \t\r\n\r\n  ", "", 0},
        // Line ends of either kind and lone carriage returns are all dropped.
        NormalizeCase{"f(1)\r\nri(9\r0)\r\n", "f 1\r\nri 90\r\n", 2},
        // 0x1A ends the input.
        NormalizeCase{std::string("f(1)\x1A"
                                  "f(2)"),
                      "f 1\r\n", 1},
        // Bytes above 0x7F and control bytes other than tab, LF, CR and 0x1A pass unchanged.
        NormalizeCase{std::string("\x80\xFF\x01\x00\x1B", 5),
                      std::string("\x80\xFF\x01\x00\x1B", 5), 0},
        NormalizeCase{"c(255, 0, 0)\nf(100)\nri(90)\nif(1){\n    f(50)\n}\n",
                      "c 255 0 0\r\nf 100\r\nri 90\r\nif 1\r\n{\r\nf 50\r\n}\r\n", 5}));

TEST(SourceNormalizer, ReplacesAnEarlierCommandFileCompletely) {
  TempFolder folder;
  // The earlier file is far longer than the 5 bytes that replace it, so a file overwritten without
  // being cut would show its old tail.
  WriteBytes(folder / "data.txt", std::string(5000, 'x'));
  WriteBytes(folder / "soubor.txt", "f(1)");
  SourceNormalizer().Run(folder / "soubor.txt", folder / "data.txt");
  EXPECT_EQ(ReadBytes(folder / "data.txt"), "f 1\r\n");
}

TEST(SourceNormalizer, SourceThatIsTheCommandFileIsNotLost) {
  TempFolder folder;
  // The output outgrows the source here: "p(1)" is 4 bytes and "p 1\r\n" is 5. Writing straight
  // over the file could therefore destroy source bytes before they are read.
  WriteBytes(folder / "data.txt", "p(1)f(20)");
  EXPECT_EQ(SourceNormalizer().Run(folder / "data.txt", folder / "data.txt"), 2);
  EXPECT_EQ(ReadBytes(folder / "data.txt"), "p 1\r\nf 20\r\n");
}

TEST(SourceNormalizer, LongSourceCrossesBufferBoundaries) {
  TempFolder folder;
  std::string source, expected;
  // The numbers grow from one digit to five, so source lines are 6 to 10 bytes long and buffer
  // boundaries can fall at different places in a line. The source's own CR LF is dropped, and the
  // one in the expected text comes from ")".
  for (int i = 0; i < 40000; ++i) {
    source += "f(" + std::to_string(i) + ")\r\n";
    expected += "f " + std::to_string(i) + "\r\n";
  }
  WriteBytes(folder / "soubor.txt", source);
  EXPECT_EQ(SourceNormalizer().Run(folder / "soubor.txt", folder / "data.txt"), 40000);
  EXPECT_EQ(ReadBytes(folder / "data.txt"), expected);
}

TEST(SourceNormalizer, SourceThatCannotBeOpenedLeavesCommandFileUntouched) {
  TempFolder folder;
  WriteBytes(folder / "data.txt", "earlier");
  std::filesystem::create_directory(folder / "folder");
  // Three ways to fail: nothing there, a directory, and an empty name. The last one's message ends
  // right after "Cannot open file ".
  for (const std::string& name : {folder / "missing.txt", folder / "folder", std::string()}) {
    try {
      SourceNormalizer().Run(name, folder / "data.txt");
      ADD_FAILURE() << "no error for " << name;
    } catch (const EFOpenError& error) {
      EXPECT_EQ(error.Message(), "Cannot open file " + name);
    }
    // This holds only if the source is opened before the command file is created or cut.
    EXPECT_EQ(ReadBytes(folder / "data.txt"), "earlier");
  }
}

TEST(SourceNormalizer, CommandFileThatCannotBeCreated) {
  TempFolder folder;
  // This source can be opened, so the error has to come from creating the command file, which has
  // an exception type of its own.
  WriteBytes(folder / "soubor.txt", "f(1)");
  WriteBytes(folder / "file", "");
  const std::string commandFile = folder / "file/data.txt";  // a path through a regular file
  try {
    SourceNormalizer().Run(folder / "soubor.txt", commandFile);
    ADD_FAILURE() << "no error";
  } catch (const EFCreateError& error) {
    EXPECT_EQ(error.Message(), "Cannot create file " + commandFile);
  }
}

TEST(SourceNormalizer, DiskFullWhileWritingIsAWriteError) {
  TempFolder folder;
  // "f" passes through unchanged, so the output would be 200000 bytes, twice what the disk has
  // room for.
  WriteBytes(folder / "soubor.txt", std::string(200000, 'f'));
  const auto fillingDisk = DiskWithRoomFor(100000);
  EXPECT_THROW(SourceNormalizer(fillingDisk).Run(folder / "soubor.txt", folder / "data.txt"),
               EWriteError);
}

// A command file may reach the limit but not pass it; passing it cuts the file there and ends
// the normalizer, also for a source that never ends.
TEST(SourceNormalizer, CommandFileLimit) {
  TempFolder folder;
  WriteBytes(folder / "soubor.txt", "f(1)f(2)");  // "f 1\r\nf 2\r\n": 10 bytes
  // passes means that the output passes the limit, so that ESizeLimitPassed is expected;
  // commandFile is what must be on disk either way.
  struct Case {
    std::string source;
    std::uint64_t limit;
    bool passes;
    std::string commandFile;
  };
  // With limit 10 the whole output fits exactly. With 9 the cut falls inside the last line end and
  // leaves its CR without the LF. With 0 the file is empty. The zero bytes of /dev/zero pass
  // unchanged, so the file is exactly the limit long.
  const Case cases[] = {
      {folder / "soubor.txt", 10, false, "f 1\r\nf 2\r\n"},
      {folder / "soubor.txt", 9, true, "f 1\r\nf 2\r"},
      {folder / "soubor.txt", 0, true, ""},
      {"/dev/zero", 1 << 20, true, std::string(1 << 20, '\0')},
  };
  for (const auto& c : cases) {
    SourceNormalizer normalizer(DefaultWriteFunction(), {c.limit, "too long"});
    try {
      normalizer.Run(c.source, folder / "data.txt");
      EXPECT_FALSE(c.passes) << c.source << " " << c.limit;
    } catch (const ESizeLimitPassed& error) {
      EXPECT_TRUE(c.passes) << c.source << " " << c.limit;
      EXPECT_EQ(error.Message(), "too long");
    }
    EXPECT_EQ(ReadBytes(folder / "data.txt"), c.commandFile) << c.source << " " << c.limit;
  }
}

TEST(SourceNormalizer, SourceThatIsTheCommandFileStopsAtTheLimitUnchanged) {
  TempFolder folder;
  WriteBytes(folder / "data.txt", "f(1)f(2)");
  // Unlike a separate command file, which is left cut at the limit, this one must keep its 8
  // source bytes, as it is the only copy of the source.
  EXPECT_THROW(SourceNormalizer(DefaultWriteFunction(), {7, "too long"})
                   .Run(folder / "data.txt", folder / "data.txt"),
               ESizeLimitPassed);
  EXPECT_EQ(ReadBytes(folder / "data.txt"), "f(1)f(2)");
  // The output is exactly 10 bytes, so the same file now goes through. This also shows that the
  // refused run left it usable as a source.
  EXPECT_EQ(SourceNormalizer(DefaultWriteFunction(), {10, "too long"})
                .Run(folder / "data.txt", folder / "data.txt"),
            2);
}

// A plain run normalizes a block at a time, a checked one byte by byte: the two must write the
// same command file from any bytes, across the reader's buffer boundaries.
TEST(SourceNormalizer, BlockAtATimeAndByteByByteAgree) {
  // A fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(5);
  // The zero byte inside is one of the characters to draw: sizeof minus 1 leaves out only the
  // terminator and gives 16 choices, where a string length would stop at the zero.
  const char alphabet[] = "f(1),{}) \t\n\r\x1a\0ab";
  for (const std::size_t size : {0u, 1u, 100u, 70000u, 200000u}) {
    TempFolder folder;
    std::string source;
    for (std::size_t i = 0; i < size; ++i) {
      // 0x1A, which ends the input, only now and then.
      char c = alphabet[random() % (sizeof alphabet - 1)];
      // One draw in 16 is 0x1A and one in 1000 of those is kept, about one byte in 16000. Kept
      // every time, it would end most sources after a few bytes, far from any buffer boundary.
      if (c == '\x1a' && random() % 1000 != 0) c = ' ';
      source += c;
    }
    WriteBytes(folder / "s.txt", source);
    const std::int32_t blocks = SourceNormalizer().Run(folder / "s.txt", folder / "a.txt");
    SourceMap map;
    // The map is the only difference between the two calls.
    const std::int32_t bytes = SourceNormalizer().Run(folder / "s.txt", folder / "b.txt", &map);
    EXPECT_EQ(blocks, bytes) << size;
    EXPECT_EQ(ReadBytes(folder / "a.txt"), ReadBytes(folder / "b.txt")) << size;
  }
}

}  // namespace
