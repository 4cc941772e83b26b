#include "CommandReader.h"

#include <gtest/gtest.h>

#include "Exception.h"
#include "support/TempFolder.h"

namespace {

std::vector<std::string> AllWords(const std::string& contents) {
  TempFolder folder;
  WriteBytes(folder / "data.txt", contents);
  CommandReader reader(folder / "data.txt");
  std::vector<std::string> words;
  while (reader.ReadWord()) words.emplace_back(reader.CurrentWord());
  return words;
}

TEST(CommandReader, SplitsWordsAtWhiteSpaceAndZeroBytes) {
  using Words = std::vector<std::string>;
  EXPECT_EQ(AllWords(""), Words{});
  EXPECT_EQ(AllWords(" \r\n\t\v\f"), Words{});
  EXPECT_EQ(AllWords("f 10\r\nri 90\r\n"), (Words{"f", "10", "ri", "90"}));
  EXPECT_EQ(AllWords("if 0\r\n{\r\n}"), (Words{"if", "0", "{", "}"}));
  // A zero byte ends a word and stands first in the next one, which then reads as empty.
  EXPECT_EQ(AllWords(std::string("ab\0cd ef", 8)), (Words{"ab", "", "ef"}));
  // 0x1A ends the file under the text rules; carriage returns are not even seen.
  EXPECT_EQ(AllWords("f\r1\x1A"
                     "0 x"),
            (Words{"f1"}));
  EXPECT_EQ(AllWords("\x80\xFF 1"), (Words{"\x80\xFF", "1"}));
}

TEST(CommandReader, CutsWordsLongerThanTheBuffer) {
  const auto words = AllWords(std::string(1000, 'f') + " p");
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[0], std::string(255, 'f'));
  EXPECT_EQ(words[1], "p");
}

struct NumberCase {
  std::string contents;
  bool read;
  std::int32_t value;    // the destination afterwards; it starts at 77
  std::string nextWord;  // what ReadWord finds after the number
};

class NumberTable : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberTable, ReadsIntegersWithBasePrefixes) {
  const auto& c = GetParam();
  TempFolder folder;
  WriteBytes(folder / "data.txt", c.contents);
  CommandReader reader(folder / "data.txt");
  std::int32_t destination = 77;
  EXPECT_EQ(reader.ReadNumber(destination), c.read);
  EXPECT_EQ(destination, c.value);
  if (c.nextWord.empty()) {
    EXPECT_FALSE(reader.ReadWord());
  } else {
    ASSERT_TRUE(reader.ReadWord());
    EXPECT_EQ(reader.CurrentWord(), c.nextWord);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, NumberTable,
    testing::Values(NumberCase{" 10\r\nf", true, 10, "f"}, NumberCase{"-5", true, -5, ""},
                    NumberCase{"+12x", true, 12, "x"}, NumberCase{"0x10", true, 16, ""},
                    NumberCase{"0XfF", true, 255, ""}, NumberCase{"010", true, 8, ""},
                    NumberCase{"09", true, 0, "9"}, NumberCase{"0", true, 0, ""},
                    NumberCase{"-0x10", true, -16, ""},
                    // Beyond 32 bits only the low 32 bits count.
                    NumberCase{"4294967306", true, 10, ""},
                    NumberCase{"2147483648", true, -2147483648, ""},
                    NumberCase{"-2147483649", true, 2147483647, ""},
                    NumberCase{"1" + std::string(300, '0'), true, 0, ""},
                    // No digit: the destination stays and the stopping character is unread.
                    NumberCase{"\r\nf 10", false, 77, "f"}, NumberCase{"}", false, 77, "}"},
                    NumberCase{"", false, 77, ""}, NumberCase{"-f", false, 77, "f"},
                    NumberCase{"x1", false, 77, "x1"}));

TEST(CommandReader, MissingFileIsAnOpenError) {
  TempFolder folder;
  EXPECT_THROW(CommandReader(folder / "data.txt"), EFOpenError);
}

}  // namespace
