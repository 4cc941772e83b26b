// The listing's lines against a plain split at line feeds: the index, the count and the longest
// line for texts whose line ends fall at every place of an eight-byte word.
#include "MemoLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace {

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const std::size_t next = end == std::string::npos ? text.size() : end + 1;
    end = end == std::string::npos ? text.size() : end;
    if (end > start && text[end - 1] == '\r') --end;
    lines.push_back(text.substr(start, end - start));
    start = next;
  }
  return lines;
}

TEST(MemoLines, LinesCountAndLongestLineMatchAPlainSplit) {
  std::string mixed;
  for (int i = 0; i < 1000; ++i) {  // lengths 0 to 22, so line ends fall everywhere in a word
    mixed += std::string(static_cast<std::size_t>(i * 7 % 23), static_cast<char>('a' + i % 26));
    mixed += i % 3 ? "\r\n" : "\n";
  }
  const std::string texts[] = {
      "",
      "\n",
      "f",
      "f 10",
      "f 10\r\n",
      "\r\n\r\n\r\n\r\n\r\n",
      "1234567\n",
      "12345678\n9",
      "p 1\r\nf 10\r\nri 90\r\nf 10",
      std::string(300, '\n'),
      std::string(5000, 'x') + "\nshort\n",
      mixed,
      mixed + "no line feed at the end",
  };
  TempFolder folder;
  TMemoLines lines;
  for (const std::string& text : texts) {
    WriteBytes(folder / "listing.txt", text);
    lines.LoadFromFile(folder / "listing.txt");
    const std::vector<std::string> expected = SplitLines(text);
    ASSERT_EQ(lines.Count(), expected.size()) << text.size() << " bytes";
    std::size_t longest = 0, longestSize = 0;  // in bytes with the line break, first of equals
    for (std::size_t i = 0; i < expected.size(); ++i) {
      ASSERT_EQ(lines[i], expected[i]) << "line " << i;
      const std::size_t size = lines.LinesText(i, i + 1).size();
      if (size > longestSize) {
        longestSize = size;
        longest = i;
      }
    }
    EXPECT_EQ(lines.LongestLine(), longest);
    EXPECT_EQ(lines.LinesText(0, lines.Count()), text);
  }
}

}  // namespace
