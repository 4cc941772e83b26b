// Arbitrary bytes as a worksheet's text, wrapped to an arbitrary width: every line is UTF-8
// without control characters, which cairo draws as it is given, and no wider than the width
// but where one character alone is.
#include <cstdint>
#include <string_view>

#include "TextLines.h"

namespace {

// A character a unit wide, a combining mark none.
double Advance(char32_t point) {
  return IsCombiningMark(point) ? 0 : 1;
}

// The line's code points, or false where it is no UTF-8 or holds a control character.
bool ReadsBack(std::string_view line, double& width, int& characters) {
  for (std::size_t at = 0; at < line.size();) {
    const auto lead = static_cast<unsigned char>(line[at]);
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xC2 ? 0
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                               : lead < 0xF5 ? 4
                                             : 0;
    if (length == 0 || at + length > line.size()) return false;
    char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (std::size_t i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(line[at + i]);
      if ((next & 0xC0) != 0x80) return false;
      point = point << 6 | (next & 0x3F);
    }
    if (point < 0x20 || (point >= 0x7F && point < 0xA0)) return false;
    width += Advance(point);
    characters += Advance(point) > 0;
    at += length;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const double width = data[0] % 64;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  for (const std::string& line : WrapText(text, width, Advance)) {
    double lineWidth = 0;
    int characters = 0;
    if (!ReadsBack(line, lineWidth, characters)) __builtin_trap();
    if (lineWidth > width && characters > 1) __builtin_trap();
  }
  return 0;
}
