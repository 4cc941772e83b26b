#include "SoftExtended.h"

#include <cmath>

double SoftExtended::OutsideDoubleRange(std::uint64_t top, int biased) const {
  const double magnitude = std::ldexp(static_cast<double>(top), biased - 1023 - 52);
  return negative_ ? -magnitude : magnitude;
}
