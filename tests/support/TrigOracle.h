// The correctly rounded extended sine and cosine of a double angle, from __float128 (quadmath):
// the reference the program's own routine is held to. Where the quadruple result lies within
// its own error of the midpoint between two extended values, the case is a tie that quadruple
// precision cannot decide, and is counted apart.
#pragma once

#include <quadmath.h>

#include <cmath>
#include <cstdint>

#include "ExtendedTrig.h"

struct OracleValue {
  long double Rounded;
  bool NearTie;
};

inline OracleValue RoundedToExtended(__float128 exact) {
  const long double rounded = static_cast<long double>(exact);
  if (rounded == 0) return {rounded, false};
  // The extended value's neighbours lie one unit of its last place away; the midpoint half that.
  int exponent = 0;
  std::frexp(rounded, &exponent);
  const __float128 halfUnit = ldexpq(1, exponent - 65);
  const __float128 distance = fabsq(fabsq(exact - static_cast<__float128>(rounded)) - halfUnit);
  // sinq and cosq are within about a unit of their 113-bit last place.
  const bool nearTie = distance <= fabsq(exact) * ldexpq(1, -108);
  return {rounded, nearTie};
}

inline OracleValue OracleSine(double angle) {
  return RoundedToExtended(sinq(static_cast<__float128>(angle)));
}

inline OracleValue OracleCosine(double angle) {
  return RoundedToExtended(cosq(static_cast<__float128>(angle)));
}

// What a heading's sine and cosine came to, against the reference.
struct HeadingCheck {
  bool NearTie;           // the reference cannot decide; nothing else is known
  bool CorrectlyRounded;  // both ours are the reference's
  bool LibraryCorrect;    // both of the C library's sincosl are the reference's
};

inline HeadingCheck CheckHeading(std::int32_t heading) {
  constexpr long double kDegreesToRadians = 0x8efa351294e9c8afp-69L;
  const double angle = static_cast<double>(heading * kDegreesToRadians);
  const OracleValue sine = OracleSine(angle), cosine = OracleCosine(angle);
  if (sine.NearTie || cosine.NearTie) return {true, false, false};
  const auto mine = SineCosineOf<long double>(angle);
  long double librarySine, libraryCosine;
  ::sincosl(angle, &librarySine, &libraryCosine);
  return {false, mine.Sine == sine.Rounded && mine.Cosine == cosine.Rounded,
          librarySine == sine.Rounded && libraryCosine == cosine.Rounded};
}
