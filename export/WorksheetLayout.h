// Where everything of a worksheet goes on its pages, in PDF points from the page's top left:
// worked out apart from cairo, which then only draws it, so that the flow from page to page is
// read and tested on its own.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "Worksheet.h"

inline constexpr double kMillimetre = 72 / 25.4;
inline constexpr double kA4Width = 210 * kMillimetre;
inline constexpr double kA4Height = 297 * kMillimetre;

enum class TextStyle { Heading, Body, Label, Code, Small };

// How a style of text looks: its font, size, line height and grey.
struct TextLook {
  const char* Family;
  bool Bold;
  double Size;        // in points
  double LineHeight;  // from one line's baseline to the next
  double Grey;        // 0 black to 1 white
};

// One table for every style: the layout takes its sizes, the drawing its fonts too.
const TextLook& LookOf(TextStyle style);

// How far a character of the style moves the pen, in points.
using StyledAdvance = std::function<double(TextStyle, char32_t)>;

struct PlacedText {
  TextStyle Style;
  double Left;
  double Baseline;
  std::string Text;  // one line, drawable UTF-8
};

// A line to write on.
struct PlacedRule {
  double Left;
  double Right;
  double Y;
};

struct PlacedTarget {
  std::size_t Task;  // its index in the sheet
  double Left;
  double Top;
  double Size;  // the side of its square
};

struct WorksheetPage {
  std::vector<PlacedText> Texts;
  std::vector<PlacedRule> Rules;
  std::vector<PlacedTarget> Targets;
};

// The sheet's pages, at least one. A task starts on a new page where it would fit whole on one
// but not on what is left of the page; a longer one flows from page to page line by line, its
// title kept with its instruction's first line and its target whole.
std::vector<WorksheetPage> LayOutWorksheet(const Worksheet& sheet, const StyledAdvance& advance);
