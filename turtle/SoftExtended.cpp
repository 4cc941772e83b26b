#include "SoftExtended.h"

#include <cmath>

double SoftExtended::OutsideDoubleRange(std::uint64_t top, int biased) const {
  const double magnitude = std::ldexp(static_cast<double>(top), biased - 1023 - 52);
  return Negative() ? -magnitude : magnitude;
}

SoftExtended SoftExtended::AddWithZero(SoftExtended a, SoftExtended b) {
  if (b.IsZero()) {
    // x + 0 is x; -0 + -0 is -0, and +0 + -0 is +0 when rounding to nearest.
    if (a.IsZero()) a.Set(a.Negative() && b.Negative(), 0, 0);
    return a;
  }
  return b;
}

// The smaller at least 64 binary places below the larger: its bits below the larger's last
// place, the lowest of which also stands for any further out.
SoftExtended SoftExtended::AddFarBelow(SoftExtended large, SoftExtended small) {
  const int distance = large.Exponent() - small.Exponent();
  std::uint64_t smallLow = 1;
  if (distance == 64) {
    smallLow = small.significand_;
  } else if (distance < 128) {
    smallLow = (small.significand_ >> (distance - 64)) |
               ((small.significand_ << (128 - distance)) != 0 ? 1 : 0);
  }
  if (large.Negative() == small.Negative()) {
    return Rounded(large.Negative(), large.Exponent(), large.significand_, smallLow);
  }
  // Borrowing from the larger leaves its leading one in place, or one place lower.
  std::uint64_t high = large.significand_ - 1;
  std::uint64_t low = 0 - smallLow;
  int exponent = large.Exponent();
  if ((high & kTopBit) == 0) {
    high = (high << 1) | (low >> 63);
    low <<= 1;
    --exponent;
  }
  return Rounded(large.Negative(), exponent, high, low);
}
