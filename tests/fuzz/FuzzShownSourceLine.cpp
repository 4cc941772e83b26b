// Arbitrary bytes as a source line under a finding, with an arbitrary span: the line shown holds
// no control character and the span lies within it.
#include <cstdint>
#include <string_view>

#include "ShownSourceLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::string_view line(reinterpret_cast<const char*>(data) + 2, size - 2);
  const ShownSourceLine shown = ShowSourceLine(line, data[0], data[0] + data[1] % 16);
  if (shown.SpanBegin > shown.SpanEnd || shown.SpanEnd > shown.Text.size()) __builtin_trap();
  if (shown.SpanWidth == 0) __builtin_trap();
  for (const char c : shown.Text + ShowSourceText(line)) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) __builtin_trap();
  }
  return 0;
}
