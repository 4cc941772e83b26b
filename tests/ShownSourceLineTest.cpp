// The line under a finding: the caret is placed by terminal columns, whatever stands before it.
#include "ShownSourceLine.h"

#include <gtest/gtest.h>

namespace {

struct LineCase {
  std::string line;
  std::uint64_t column, endColumn;  // bytes from 1, the end inclusive
  std::string shown;
  std::size_t spanColumn, spanWidth;
  std::string span;  // the span's part of the shown line
};

class ShownLineTable : public testing::TestWithParam<LineCase> {};

TEST_P(ShownLineTable, CaretStandsUnderTheSpan) {
  const LineCase& c = GetParam();
  const ShownSourceLine shown = ShowSourceLine(c.line, c.column, c.endColumn);
  EXPECT_EQ(shown.Text, c.shown);
  EXPECT_EQ(shown.SpanColumn, c.spanColumn);
  EXPECT_EQ(shown.SpanWidth, c.spanWidth);
  EXPECT_EQ(shown.Text.substr(shown.SpanBegin, shown.SpanEnd - shown.SpanBegin), c.span);
}

const std::string kLong = std::string(300, 'a') + "xy" + std::string(300, 'b');

INSTANTIATE_TEST_SUITE_P(
    Lines, ShownLineTable,
    testing::Values(
        LineCase{"f(10) rt(90)", 7, 8, "f(10) rt(90)", 6, 2, "rt"},
        // A tab goes to the next stop of 8 columns, at the start and inside the line.
        LineCase{"\trt(90)", 2, 3, "        rt(90)", 8, 2, "rt"},
        LineCase{"ab\tx", 4, 4, "ab      x", 8, 1, "x"},
        // Wide characters take two columns, before the span and in it; columns stay bytes.
        LineCase{"\u65E5\u672C x(1)", 8, 8, "\u65E5\u672C x(1)", 5, 1, "x"},
        LineCase{"\u65E5\u672C x(1)", 1, 6, "\u65E5\u672C x(1)", 0, 4, "\u65E5\u672C"},
        LineCase{"f\uFF08100\uFF09", 2, 4, "f\uFF08100\uFF09", 1, 2, "\uFF08"},
        LineCase{"\u00A0f(1)", 3, 3, "\u00A0f(1)", 1, 1, "f"},
        // What a terminal would hide or obey is written out.
        LineCase{"\xEF\xBB\xBFp(1)", 1, 3, "<U+FEFF>p(1)", 0, 8, "<U+FEFF>"},
        LineCase{"\xFFx(1)", 2, 2, "<FF>x(1)", 4, 1, "x"},
        LineCase{"a\x1B[31mb", 7, 7, "a<1B>[31mb", 9, 1, "b"},
        // Past the end of the line, and the rest of a CR LF.
        LineCase{"f(1)", 5, 5, "f(1)", 4, 1, ""}, LineCase{"f(1)\r", 5, 5, "f(1)", 4, 1, ""},
        LineCase{"f(1)", 2, 1, "f(1)", 1, 1, "("},
        // A long line is cut around the span.
        LineCase{kLong, 301, 302,
                 "..." + std::string(80, 'a') + "xy" + std::string(80, 'b') + "...", 83, 2, "xy"}));

}  // namespace
