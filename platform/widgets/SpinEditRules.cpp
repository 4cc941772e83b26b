/*
 * Judges single characters by code through ordered tests and steps a value with clamping.
 */
#include "SpinEditRules.h"

#include <limits>

bool IsAcceptedCharacter(char32_t character, char32_t decimalSeparator) {
  // Tested first, since code 13 would otherwise pass the last test.
  if (character == U'\r') return false;
  if (character == decimalSeparator) return true;
  if ((character >= U'0' && character <= U'9') || character == U'+' || character == U'-') {
    return true;
  }
  if (character >= 128) return true;  // negative as a signed 8-bit code
  return character < U'2';
}

std::int32_t SteppedValue(std::int32_t value, int step) {
  // Widened before the addition, so 2147483647 + 1 becomes 2147483648 and is clamped instead of
  // overflowing.
  const std::int64_t next = std::int64_t{value} + step;
  if (next > std::numeric_limits<std::int32_t>::max())
    return std::numeric_limits<std::int32_t>::max();
  if (next < std::numeric_limits<std::int32_t>::min())
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(next);
}
