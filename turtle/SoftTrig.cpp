#include "SoftTrig.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "ExtendedTrigTable.h"
#include "WordProduct.h"

// The angle is reduced by pi/2 and split into j/64 + s as the extended-precision formula does,
// but every quantity is an unsigned binary fraction of 128 bits, so that each product of two
// costs three multiplications of words and each sum two additions. Errors are kept below 2^-88
// of the result: the leading terms carry 128 bits, the small tails of the series one word.

namespace {

// (High * 2^64 + Low) * 2^-128.
struct Fixed {
  std::uint64_t High;
  std::uint64_t Low;
};

Fixed Product(std::uint64_t a, std::uint64_t b) {
  const auto [high, low] = MultiplyWords(a, b);
  return {high, low};
}

// a * b for two words taken as fractions of 2^64, truncated.
std::uint64_t MultiplyHigh(std::uint64_t a, std::uint64_t b) {
  return Product(a, b).High;
}

// Sums and differences wrap modulo 1.
constexpr Fixed operator+(Fixed a, Fixed b) {
  const std::uint64_t low = a.Low + b.Low;
  return {a.High + b.High + (low < a.Low ? 1 : 0), low};
}

constexpr Fixed operator-(Fixed a, Fixed b) {
  return {a.High - b.High - (a.Low < b.Low ? 1 : 0), a.Low - b.Low};
}

// Truncated: less than three units of 2^-128 below the exact product, whose lowest part (and the
// low halves of the cross products) it leaves out.
Fixed operator*(Fixed a, Fixed b) {
  return Product(a.High, b.High) + Fixed{0, Product(a.High, b.Low).High} +
         Fixed{0, Product(a.Low, b.High).High};
}

// A word of value 2^scale / divisor, rounded to nearest; for the series' coefficients.
consteval std::uint64_t ScaledReciprocal(std::uint64_t divisor, int scale) {
  std::uint64_t quotient = 0, remainder = 1;
  for (int i = 0; i < scale; ++i) {
    remainder *= 2;
    quotient = quotient * 2 + (remainder >= divisor ? 1 : 0);
    if (remainder >= divisor) remainder -= divisor;
  }
  return quotient + (2 * remainder >= divisor ? 1 : 0);
}

// A value of the table (a sum of two extended values, below 1) in fixed point: the high part
// is exact there, the low part loses less than a unit.
constexpr Fixed MagnitudeOf(SoftExtended value) {
  const std::uint64_t significand = value.Significand();
  // value = significand * 2^(shift - 128)
  const int shift = (value.SignAndExponent() & 0x7FFF) - 16383 + 65;
  if (significand == 0 || shift <= -64) return {0, 0};
  if (shift <= 0) return {0, significand >> -shift};
  if (shift < 64) return {significand >> (64 - shift), significand << shift};
  return {significand, 0};
}

constexpr Fixed FixedOf(long double high, long double low) {
  const SoftExtended lowPart(low);
  const bool lowNegative = (lowPart.SignAndExponent() & 0x8000) != 0;
  return lowNegative ? MagnitudeOf(SoftExtended(high)) - MagnitudeOf(lowPart)
                     : MagnitudeOf(SoftExtended(high)) + MagnitudeOf(lowPart);
}

struct Point {
  Fixed Sine;
  Fixed Cosine;
};

// sin(j/64) and cos(j/64) for j from 1; j = 0 is handled apart, its cosine 1 being beyond the
// fixed-point range.
constexpr auto kPoints = [] {
  std::array<Point, std::size(kExtendedTrigTable) - 1> points{};
  for (std::size_t j = 1; j < std::size(kExtendedTrigTable); ++j) {
    const ExtendedTrigEntry& entry = kExtendedTrigTable[j];
    points[j - 1] = {FixedOf(entry.SineHigh, entry.SineLow),
                     FixedOf(entry.CosineHigh, entry.CosineLow)};
  }
  return points;
}();

// 2/pi to 192 bits, most significant word first, and pi/4 and 1/6 to 128, all truncated.
constexpr std::uint64_t kTwoOverPi[3] = {0xa2f9836e4e441529, 0xfc2757d1f534ddc0,
                                         0xdb6295993c439041};
constexpr Fixed kQuarterPi{0xc90fdaa22168c234, 0xc4c6628b80dc1cd1};
constexpr Fixed kSixth{0x2aaaaaaaaaaaaaaa, 0xaaaaaaaaaaaaaaaa};

struct ReducedAngle {
  Fixed Magnitude;    // |r|, from 2^-20 to pi/4
  bool Negative;      // r < 0
  unsigned Quadrant;  // of the nearest multiple of pi/2, modulo 4
};

// |angle| = quadrant * pi/2 + r with |r| <= pi/4, for 2^-20 <= |angle| < 2^26; false where the
// angle is out of that range or |r| < 2^-20, which the fixed point would hold too coarsely.
bool Reduce(double angle, ReducedAngle& reduced) {
  std::uint64_t bits;
  std::memcpy(&bits, &angle, sizeof bits);
  const int exponent = static_cast<int>((bits >> 52) & 0x7FF) - 1023;  // |angle| < 2^(exponent+1)
  if (exponent < -20 || exponent > 25) return false;
  constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 52;
  const std::uint64_t significand = (bits & (kLeadingBit - 1)) | kLeadingBit;

  // |angle| * 2/pi = significand * kTwoOverPi * 2^(exponent - 244), exactly but for the bits of
  // 2/pi beyond the 192nd, worth less than 2^-165 here. The product has 245 bits.
  const Fixed low = Product(significand, kTwoOverPi[2]);
  const Fixed middle = Product(significand, kTwoOverPi[1]) + Fixed{0, low.High};
  const Fixed high = Product(significand, kTwoOverPi[0]) + Fixed{0, middle.High};
  const std::uint64_t words[6] = {low.Low, middle.Low, high.Low, high.High, 0, 0};

  // The 128 bits below the binary point, which lies above bit 244 - exponent, and the two above.
  const int shift = 116 - exponent;  // 91 to 136
  const int word = shift / 64, bit = shift % 64;
  const auto wordAt = [&](int i) {
    return (words[i] >> bit) | ((words[i + 1] << 1) << (63 - bit));
  };
  Fixed fraction{wordAt(word + 1), wordAt(word)};
  reduced.Quadrant = static_cast<unsigned>(wordAt(word + 2) & 3);
  // To the nearest multiple: a fraction from one half on counts from the next one, below it.
  reduced.Negative = (fraction.High >> 63) != 0;
  if (reduced.Negative) {
    fraction = Fixed{0, 0} - fraction;
    reduced.Quadrant = (reduced.Quadrant + 1) & 3;
  }
  // r = fraction * pi/2; the fraction is at most 1/2, so twice the product stays below 1.
  const Fixed quarter = fraction * kQuarterPi;
  reduced.Magnitude = {(quarter.High << 1) | (quarter.Low >> 63), quarter.Low << 1};
  return reduced.Magnitude.High >= std::uint64_t{1} << 44;
}

// sin r and cos r for 2^-20 <= r <= pi/4.
Point SineCosineNear(Fixed r) {
  // r = j/64 + s, |s| <= 1/128; j is at most 50.
  const std::uint64_t j = (r.High + (std::uint64_t{1} << 57)) >> 58;
  const Fixed s = r - Fixed{j << 58, 0};
  const bool sNegative = (s.High >> 63) != 0;
  const Fixed sigma = sNegative ? Fixed{0, 0} - s : s;

  // 1 - cos s = z/2 - z^2 A(z) and 1 - (sin s)/s = z/6 - z^2 B(z), z = s^2 <= 2^-14: the leading
  // terms in 128 bits, the tails (below 2^-32) in one word, with w = z * 2^13 <= 1/2 as the
  // variable of their series.
  const Fixed z = sigma * sigma;
  const std::uint64_t w = (z.High << 13) | (z.Low >> 51);
  const std::uint64_t w2 = MultiplyHigh(w, w);
  // A(z) = 1/24 - z/720 + z^2/40320 - z^3/3628800, times 2^68.
  const std::uint64_t a =
      ScaledReciprocal(24, 68) -
      MultiplyHigh(w, ScaledReciprocal(720, 55) -
                          MultiplyHigh(w, ScaledReciprocal(40320, 42) -
                                              MultiplyHigh(w, ScaledReciprocal(3628800, 29))));
  // B(z) = 1/120 - z/5040 + z^2/362880 - z^3/39916800, times 2^70.
  const std::uint64_t b =
      ScaledReciprocal(120, 70) -
      MultiplyHigh(w, ScaledReciprocal(5040, 57) -
                          MultiplyHigh(w, ScaledReciprocal(362880, 44) -
                                              MultiplyHigh(w, ScaledReciprocal(39916800, 31))));
  const std::uint64_t za = MultiplyHigh(w2, a);  // z^2 A(z) * 2^94
  const std::uint64_t zb = MultiplyHigh(w2, b);  // z^2 B(z) * 2^96
  const Fixed oneMinusCosine =
      Fixed{z.High >> 1, (z.Low >> 1) | (z.High << 63)} - Fixed{za >> 30, za << 34};
  const Fixed sineShortfall = z * kSixth - Fixed{zb >> 32, zb << 32};
  const Fixed sine = sigma - sigma * sineShortfall;  // |sin s|

  if (j == 0) return {sine, Fixed{0, 0} - oneMinusCosine};
  // sin(j/64 + s) = S cos s + C sin s, cos(j/64 + s) = C cos s - S sin s.
  const Point& point = kPoints[j - 1];
  const Fixed sineCos = point.Sine - point.Sine * oneMinusCosine;
  const Fixed cosineCos = point.Cosine - point.Cosine * oneMinusCosine;
  const Fixed cosineSin = point.Cosine * sine;
  const Fixed sineSin = point.Sine * sine;
  if (sNegative) return {sineCos - cosineSin, cosineCos + sineSin};
  return {sineCos + cosineSin, cosineCos - sineSin};
}

// y (from 2^-21 to below 1) rounded to an extended value, or false where it lies within 2^-80
// of itself of a midpoint between two. The error of y is far below that (under 2^-92 of it,
// measured against quadruple precision), so a rounding this sure is the correct one, which the
// formula gives too.
bool Rounded(Fixed y, bool negative, SoftExtended& result) {
  const int shift = std::countl_zero(y.High);  // at most 21
  std::uint64_t significand = (y.High << shift) | ((y.Low >> 1) >> (63 - shift));
  const std::uint64_t rest = y.Low << shift;
  // rest is in units of 2^-64 of the last place; 2^48 of them are at least 2^-80 of y.
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 63, kMargin = std::uint64_t{1} << 48;
  if (rest - (kHalf - kMargin) <= 2 * kMargin) return false;
  int exponent = 16382 - shift;  // biased: y = significand * 2^(exponent - 16383 - 63)
  if (rest > kHalf && ++significand == 0) {
    significand = kHalf;
    ++exponent;
  }
  result = SoftExtended::FromBits(significand,
                                  static_cast<std::uint16_t>((negative ? 0x8000 : 0) | exponent));
  return true;
}

}  // namespace

bool SoftSineCosine(double angle, SoftExtended& sine, SoftExtended& cosine) {
  ReducedAngle reduced;
  if (!Reduce(angle, reduced)) return false;
  const auto [sinR, cosR] = SineCosineNear(reduced.Magnitude);
  // By quadrant: (sin, cos) of |angle| = (sin r, cos r), (cos r, -sin r), (-sin r, -cos r),
  // (-cos r, sin r); then the sine takes the angle's sign.
  const unsigned quadrant = reduced.Quadrant;
  const bool odd = (quadrant & 1) != 0;
  const bool sineOfAbsoluteNegative = (quadrant >= 2) != (!odd && reduced.Negative);
  const bool sineNegative = sineOfAbsoluteNegative != (angle < 0);
  const bool cosineNegative = (quadrant == 1 || quadrant == 2) != (odd && reduced.Negative);
  SoftExtended s, c;
  if (!Rounded(odd ? cosR : sinR, sineNegative, s) ||
      !Rounded(odd ? sinR : cosR, cosineNegative, c))
    return false;
  sine = s;
  cosine = c;
  return true;
}
