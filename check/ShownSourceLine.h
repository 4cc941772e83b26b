// A source line as the text report shows it under a finding, and where the finding's span lies
// on it in terminal columns, so that the caret line below can point at it whatever the line
// holds: tabs, wide characters, invisible ones or bytes that are no UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct ShownSourceLine {
  std::string Text;            // the line as shown
  std::size_t SpanBegin = 0;   // where the span begins in Text, in bytes
  std::size_t SpanEnd = 0;     // where it ends in Text, in bytes (past its last byte)
  std::size_t SpanColumn = 0;  // terminal columns before the span
  std::size_t SpanWidth = 1;   // terminal columns the span takes, at least 1 for the caret
};

// Tabs are expanded to stops every 8 columns; control characters, invisible formatting
// characters and bytes that are no UTF-8 are written as <U+XXXX> or <XX>; a long line is cut
// around the span, with "..." where it was cut. column and endColumn are bytes from 1, the end
// inclusive; a span past the line's end points just after it.
ShownSourceLine ShowSourceLine(std::string_view line, std::uint64_t column,
                               std::uint64_t endColumn);

// Text from the source (a word quoted in a message) as it is safe to show on a terminal: written
// out in the same way, but never cut.
std::string ShowSourceText(std::string_view text);
