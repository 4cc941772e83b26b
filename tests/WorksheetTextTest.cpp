// The worksheet's own line breaking and its flow from page to page, measured with made-up
// advances so that the cases read as counts of characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "TextLines.h"
#include "WorksheetLayout.h"

using namespace std::string_literals;

namespace {

// Every character a unit wide but a combining mark, which takes none.
double UnitAdvance(char32_t point) {
  return IsCombiningMark(point) ? 0 : 1;
}

TEST(WorksheetText, WrapsAtSpacesThenWithinWordsOnly) {
  struct Case {
    std::string text;
    double width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", 10, {}},
      {"abc def", 7, {"abc def"}},
      {"one two three", 7, {"one two", "three"}},
      {"one two three", 8, {"one two", "three"}},
      // The space at a break is dropped, and so are spaces a line ends in, even past the width.
      {"abc defgh", 3, {"abc", "def", "gh"}},
      {"abcde ", 5, {"abcde"}},
      {"ab     c", 3, {"ab", "c"}},
      {"  f(10)", 7, {"  f(10)"}},
      {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
      {"ab cdefghij", 4, {"ab", "cdef", "ghij"}},
      // Code points are counted, not bytes.
      {"žluťoučký kůň", 9, {"žluťoučký", "kůň"}},
      {"ďábelské ódy", 8, {"ďábelské", "ódy"}},
      // A mark stays with its letter, also past the width.
      {"ac\u030Cd", 2, {"ac\u030C", "d"}},
      {"ab \u030Ccd", 3, {"ab\u00A0\u030C", "cd"}},
      // Line feeds end lines and paragraphs; an empty paragraph is an empty line.
      {"a\n\nb c", 1, {"a", "", "b", "c"}},
      // Too narrow for anything: a character a line, and it ends.
      {"abc", 0, {"a", "b", "c"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WrapText(c.text, c.width, UnitAdvance), c.lines) << c.text << " in " << c.width;
  }
}

TEST(WorksheetText, WhatCairoCannotDrawIsReplaced) {
  struct Case {
    std::string text;
    std::string line;
  };
  const std::string replacement = "\uFFFD";
  const Case cases[] = {
      {"a\xFF"
       "b",
       "a" + replacement + "b"},
      {"\xC0\xAF", replacement + replacement},                                      // overlong
      {"\xED\xA0\x80", replacement + replacement + replacement},                    // a surrogate
      {"\xF4\x90\x80\x80", replacement + replacement + replacement + replacement},  // too high
      {"end\xE2\x82", "end" + replacement + replacement},                           // cut short
      {"a\tb\r", "a b"},
      {"a\0b\x01\x7F"s, "a" + replacement + "b" + replacement + replacement},
      {"\xC2\x85"
       "a",
       replacement + "a"},  // a C1 control
      {"€𝄞", "€𝄞"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WrapText(c.text, 100, UnitAdvance), std::vector<std::string>{c.line})
        << testing::PrintToString(c.text);
  }
  EXPECT_EQ(LineWidth("žluť\xFF", UnitAdvance), 5);
}

// Every character of every style 5 points wide: a line of the page holds about 98 of them.
double FiveAdvance(TextStyle, char32_t) {
  return 5;
}

Worksheet SheetOf(std::vector<std::string> instructions, bool withSolutions = false) {
  Worksheet sheet;
  sheet.Words = {"Name:",        "Your program:",  "Solution:",
                 "No solution.", "Teacher's copy", "Each picture is printed 7 cm wide."};
  sheet.WithSolutions = withSolutions;
  for (std::size_t i = 0; i < instructions.size(); ++i) {
    sheet.Tasks.push_back({"Task " + std::to_string(i + 1), instructions[i], TBitmap(), {}});
  }
  return sheet;
}

std::vector<std::size_t> TargetsPerPage(const std::vector<WorksheetPage>& pages) {
  std::vector<std::size_t> counts;
  for (const auto& page : pages) counts.push_back(page.Targets.size());
  return counts;
}

std::vector<std::string> TextsOf(const WorksheetPage& page, TextStyle style) {
  std::vector<std::string> texts;
  for (const PlacedText& text : page.Texts) {
    if (text.Style == style) texts.push_back(text.Text);
  }
  return texts;
}

// Nothing outside the margins, no text over a target, each target on whole millimetres.
void ExpectWithinThePage(const std::vector<WorksheetPage>& pages) {
  for (std::size_t number = 0; number < pages.size(); ++number) {
    const WorksheetPage& page = pages[number];
    for (const PlacedText& text : page.Texts) {
      EXPECT_GE(text.Left, 18 * kMillimetre - 1e-9) << text.Text;
      EXPECT_GT(text.Baseline, 14 * kMillimetre) << text.Text;
      EXPECT_LE(text.Baseline, kA4Height - 12 * kMillimetre + 1e-9) << text.Text;
      for (const PlacedTarget& target : page.Targets) {
        const bool beside = text.Left >= target.Left + target.Size;
        const bool above = text.Baseline <= target.Top;
        const bool below = text.Baseline - LookOf(text.Style).Size >= target.Top + target.Size;
        EXPECT_TRUE(beside || above || below) << "page " << number + 1 << ": " << text.Text;
      }
    }
    for (const PlacedTarget& target : page.Targets) {
      EXPECT_NEAR(target.Size, 70 * kMillimetre, 1e-9);
      const double millimetres = target.Top / kMillimetre;
      EXPECT_NEAR(millimetres, std::round(millimetres), 1e-9);
      EXPECT_LE(target.Top + target.Size, kA4Height - 12 * kMillimetre);
    }
    for (const PlacedRule& rule : page.Rules) {
      EXPECT_LE(rule.Right, kA4Width - 18 * kMillimetre + 1e-9);
      EXPECT_LE(rule.Y, kA4Height - 12 * kMillimetre);
    }
    const std::string number_text =
        std::to_string(number + 1) + " / " + std::to_string(pages.size());
    const auto small = TextsOf(page, TextStyle::Small);
    EXPECT_NE(std::find(small.begin(), small.end(), number_text), small.end()) << number_text;
  }
}

TEST(WorksheetLayout, TwoShortTasksToAPageAndATaskThatDoesNotFitStartsAPage) {
  const std::string three = "Draw it.\nWith a pen.\nAnd lift it.";
  struct Case {
    std::vector<std::string> instructions;
    std::vector<std::size_t> targets;
  };
  const Case cases[] = {
      {{}, {0}},
      {{"Draw a square."}, {1}},
      {{"Draw a square.", "Draw a house.", "Draw a star."}, {2, 1}},
      {{"a", "b", "c", "d", "e"}, {2, 2, 1}},
      // Twenty lines more for the second task than the room left below the first.
      {{"a", std::string(20, '\n') + "b"}, {1, 1}},
      {{three, three, three}, {2, 1}},
  };
  for (const Case& c : cases) {
    const auto pages = LayOutWorksheet(SheetOf(c.instructions), FiveAdvance);
    EXPECT_EQ(TargetsPerPage(pages), c.targets) << testing::PrintToString(c.instructions);
    // Each task whole on its page: its title beside its target.
    for (const auto& page : pages) {
      EXPECT_EQ(TextsOf(page, TextStyle::Heading).size(), page.Targets.size());
    }
    ExpectWithinThePage(pages);
  }
}

TEST(WorksheetLayout, LongInstructionFlowsLineByLineWithItsTitleAndItsTargetAfter) {
  std::string instruction;
  for (int word = 0; word < 4000; ++word) {
    instruction += (word > 0 ? " word" : "word") + std::to_string(word);
  }
  const auto pages = LayOutWorksheet(SheetOf({"Draw a square.", instruction}), FiveAdvance);
  ASSERT_GE(pages.size(), 3u);
  // The first task's page keeps the title and the first lines; the target comes after the
  // last line, on the last page.
  EXPECT_EQ(TextsOf(pages[0], TextStyle::Heading),
            (std::vector<std::string>{"1. Task 1", "2. Task 2"}));
  EXPECT_EQ(pages.back().Targets.size(), 1u);
  EXPECT_EQ(pages.back().Targets[0].Task, 1u);
  std::string flowed;
  for (const auto& page : pages) {
    for (const auto& line : TextsOf(page, TextStyle::Body)) {
      if (line != "Name:" && line != "Draw a square.") flowed += line + " ";
    }
  }
  EXPECT_TRUE(flowed == instruction + " ");  // not shown: four thousand words
  ExpectWithinThePage(pages);
}

TEST(WorksheetLayout, TeachersCopyWritesTheSolutionOnTheLinesAndBelowTheTarget) {
  std::string solution;
  for (int line = 1; line <= 60; ++line) solution += "f(" + std::to_string(line) + ")\n";
  solution += "ri(90)";
  Worksheet sheet = SheetOf({"Draw a square.", "Draw a house."}, true);
  sheet.Tasks[0].Solution = solution;
  const auto pages = LayOutWorksheet(sheet, FiveAdvance);
  ASSERT_GE(pages.size(), 2u);
  std::vector<std::string> written;
  for (const auto& page : pages) {
    EXPECT_EQ(TextsOf(page, TextStyle::Heading)[0], "Teacher's copy");
    for (const auto& line : TextsOf(page, TextStyle::Code)) written.push_back(line);
  }
  std::vector<std::string> lines;
  for (int line = 1; line <= 60; ++line) lines.push_back("f(" + std::to_string(line) + ")");
  lines.push_back("ri(90)");
  EXPECT_EQ(written, lines);
  // Nine lines beside the target, the rest below it at the page's full width.
  const auto& first = pages[0];
  const double beside = first.Targets[0].Left + first.Targets[0].Size;
  const auto codeLeftOf = [&](std::size_t index) {
    std::vector<double> lefts;
    for (const auto& text : first.Texts) {
      if (text.Style == TextStyle::Code) lefts.push_back(text.Left);
    }
    return lefts[index];
  };
  EXPECT_GT(codeLeftOf(8), beside);
  EXPECT_LT(codeLeftOf(9), beside);
  // The task without a solution says so on its first line.
  bool said = false;
  for (const auto& page : pages) {
    for (const auto& text : TextsOf(page, TextStyle::Label)) said = said || text == "No solution.";
  }
  EXPECT_TRUE(said);
  ExpectWithinThePage(pages);
}

TEST(WorksheetLayout, PupilsSheetHasTheNameLineAndNeverTheSolution) {
  Worksheet sheet = SheetOf({"Draw a square."});
  sheet.Tasks[0].Solution = "f(100)";
  const auto pages = LayOutWorksheet(sheet, FiveAdvance);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(TextsOf(pages[0], TextStyle::Code).empty());
  EXPECT_EQ(TextsOf(pages[0], TextStyle::Body)[0], "Name:");
  EXPECT_EQ(TextsOf(pages[0], TextStyle::Label), std::vector<std::string>{"Your program:"});
  // The name's line and nine beside the target.
  EXPECT_EQ(pages[0].Rules.size(), 10u);
}

}  // namespace
