// The correctly rounded extended sine and cosine of a double angle, from __float128 (quadmath):
// the reference the program's own routine is held to. Where the quadruple result lies within
// its own error of the midpoint between two extended values, the case is a tie that quadruple
// precision cannot decide, and is counted apart.
#pragma once

#include <quadmath.h>

#include <cmath>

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
