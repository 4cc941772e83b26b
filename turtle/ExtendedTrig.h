// The sine and cosine of an angle in radians, given as a double of at most 2^26 in size,
// correctly rounded to the extended type T: the angle is reduced by pi/2 with a constant split
// into parts short enough that every multiple of them the range needs is exact, keeping the
// reduced angle to about twice extended precision also next to multiples of pi/2; then a
// table of sines and cosines at multiples of 1/64 and short polynomials give the result in two
// extended values, rounded once. Only additions, subtractions, multiplications, comparisons
// and conversions: no division, no fused multiply-add, no library call.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>

#include "ExtendedTrigTable.h"
#include "SoftTrig.h"
#include "TwoExtended.h"

template <typename T>
struct ExtendedSineCosine {
  T Sine;
  T Cosine;
};

namespace extended_trig {

// A constant of T, made while compiling: the software type holds it as its bits, ready to use.
template <typename T>
consteval T Constant(long double value) {
  return T(value);
}

// The table's points in T.
template <typename T>
struct TrigPoint {
  T SineHigh, SineLow, CosineHigh, CosineLow;
};

template <typename T>
inline constexpr auto kTrigPoints = [] {
  std::array<TrigPoint<T>, std::size(kExtendedTrigTable)> points{};
  for (std::size_t i = 0; i < points.size(); ++i) {
    const ExtendedTrigEntry& entry = kExtendedTrigTable[i];
    points[i] = {T(entry.SineHigh), T(entry.SineLow), T(entry.CosineHigh), T(entry.CosineLow)};
  }
  return points;
}();

// pi/2 as the sum of parts: the first four have 39 significant bits, so their products with a
// quadrant number below 2^25 are exact in a 64-bit significand.
template <typename T>
struct HalfPi {
  static constexpr T Part1 = Constant<T>(0x6487ed5110p-38L);
  static constexpr T Part2 = Constant<T>(0x5a308d3131p-77L);
  static constexpr T Part3 = Constant<T>(0x4c51701b83p-116L);
  static constexpr T Part4 = Constant<T>(0x4d129024e0p-155L);
  static constexpr T Part5 = Constant<T>(0x88a67cc74020bbeap-219L);
  static constexpr T TwoOverPi = Constant<T>(0xa2f9836e4e44152ap-64L);
};

// The angle minus the nearest multiple of pi/2, in two extended values, and that multiple.
template <typename T>
TwoExtended<T> Reduce(double angle, std::int64_t& quadrant) {
  using C = HalfPi<T>;
  const T x = T(angle);
  // Rounds to a whole number: past 2^63 the sum has no fraction bits left.
  const T magic = Constant<T>(0x3p62L);
  const T k = (x * C::TwoOverPi + magic) - magic;
  quadrant = static_cast<std::int64_t>(k);
  const T start = x - k * C::Part1;  // exact: the two are close and both on a coarse grid
  auto [high, low] = TwoSum(start, -(k * C::Part2));
  const auto third = TwoSum(high, -(k * C::Part3));
  const auto fourth = TwoSum(third.Hi, -(k * C::Part4));
  low = ((low + third.Lo) + fourth.Lo) - k * C::Part5;
  return FastTwoSum(fourth.Hi, low);
}

// Sine and cosine of a reduced angle 0 <= r <= pi/4 (plus a hair).
template <typename T>
void SineCosineNearZero(TwoExtended<T> r, TwoExtended<T>& sine, TwoExtended<T>& cosine) {
  // r = j/64 + s with |s| <= 1/128; sin and cos of j/64 come from the table.
  const T sixtyFour = Constant<T>(64.0L);
  const T half = Constant<T>(0.5L);
  const T magic = Constant<T>(0x3p62L);
  const T j = ((r.Hi * sixtyFour + magic) - magic);
  const auto index = static_cast<std::int64_t>(j);
  const TwoExtended<T> s = FastTwoSum(r.Hi - j * Constant<T>(0x1p-6L), r.Lo);

  // z = s^2; the leading terms in two extended values, the small tails in one.
  const TwoExtended<T> z = Multiply(s, s);
  const T zz = z.Hi;
  const T sineTail = zz * (Constant<T>(0x8888888888888889p-70L) +
                           zz * (-Constant<T>(0xd00d00d00d00d00dp-76L) +
                                 zz * (Constant<T>(0xb8ef1d2ab6399c7dp-82L) -
                                       zz * Constant<T>(0xd7322b3faa271c7fp-89L))));
  const T cosineTail = zz * (Constant<T>(0xaaaaaaaaaaaaaaabp-68L) +
                             zz * (-Constant<T>(0xb60b60b60b60b60bp-73L) +
                                   zz * (Constant<T>(0xd00d00d00d00d00dp-79L) -
                                         zz * Constant<T>(0x93f27dbbc4fae397p-85L))));
  const TwoExtended<T> minusSixth{-Constant<T>(0xaaaaaaaaaaaaaaabp-66L),
                                  Constant<T>(0xaaaaaaaaaaaaaaabp-131L)};
  // sin s = s + s z (-1/6 + z P(z));  cos s = 1 + z (-1/2 + z Q(z)).
  const TwoExtended<T> sineFactor = FastTwoSum(minusSixth.Hi, minusSixth.Lo + sineTail);
  const TwoExtended<T> cosineFactor = FastTwoSum(-half, cosineTail);
  const TwoExtended<T> sinS = Add(s, Multiply(s, Multiply(z, sineFactor)));
  const TwoExtended<T> cosS =
      Add(TwoExtended<T>{Constant<T>(1.0L), Constant<T>(0.0L)}, Multiply(z, cosineFactor));

  const TrigPoint<T>& entry = kTrigPoints<T>[index];
  const TwoExtended<T> sinA{entry.SineHigh, entry.SineLow};
  const TwoExtended<T> cosA{entry.CosineHigh, entry.CosineLow};
  sine = Add(Multiply(sinA, cosS), Multiply(cosA, sinS));
  cosine = Add(Multiply(cosA, cosS), Negate(Multiply(sinA, sinS)));
}

// The value high + low rounded once to T, or false when a change of `accuracy` of its size,
// as large as the error of high + low, could round it otherwise: then it lies too near the
// midpoint between two values of T to be settled this way.
template <typename T>
bool RoundedClearOfTie(T high, T low, T accuracy, T& rounded) {
  rounded = high + low;
  const T margin = (rounded < Constant<T>(0.0L) ? -rounded : rounded) * accuracy;
  return high + (low + margin) == rounded && high + (low - margin) == rounded;
}

// The fast way: sin(j/64 + s) = S + C s + (S (cos s - 1) + C (sin s - s)), with only S + C s in
// two extended values; its error is below 2^-74 of the result, so the rounding is right unless
// the result lies that near a midpoint, which the caller then settles the slow way.
template <typename T>
bool SineCosineFast(TwoExtended<T> r, T& sine, T& cosine) {
  const T magic = Constant<T>(0x3p62L);
  const T j = ((r.Hi * Constant<T>(64.0L) + magic) - magic);
  const TrigPoint<T>& entry = kTrigPoints<T>[static_cast<std::int64_t>(j)];
  const T s = r.Hi - j * Constant<T>(0x1p-6L);  // exact
  const T sLow = r.Lo;
  const T z = s * s;
  // sin s - s and cos s - 1, from their series.
  const T sineRest =
      s * z *
      (-Constant<T>(0xaaaaaaaaaaaaaaabp-66L) +
       z * (Constant<T>(0x8888888888888889p-70L) + z * (-Constant<T>(0xd00d00d00d00d00dp-76L) +
                                                        z * Constant<T>(0xb8ef1d2ab6399c7dp-82L))));
  const T cosineRest =
      z * (-Constant<T>(0.5L) + z * (Constant<T>(0xaaaaaaaaaaaaaaabp-68L) +
                                     z * (-Constant<T>(0xb60b60b60b60b60bp-73L) +
                                          z * Constant<T>(0xd00d00d00d00d00dp-79L))));
  const T sinA = entry.SineHigh, sinALow = entry.SineLow;
  const T cosA = entry.CosineHigh, cosALow = entry.CosineLow;

  const auto cs = TwoProduct(cosA, s);
  const auto sineHead = TwoSum(sinA, cs.Hi);
  const T sineLow =
      sineHead.Lo +
      (cs.Lo + (sinALow + cosA * sLow + cosALow * s + (sinA * cosineRest + cosA * sineRest)));
  const auto ss = TwoProduct(sinA, s);
  const auto cosineHead = TwoSum(cosA, -ss.Hi);
  const T cosineLow =
      cosineHead.Lo +
      (-ss.Lo + (cosALow - sinA * sLow - sinALow * s + (cosA * cosineRest - sinA * sineRest)));
  const T accuracy = Constant<T>(0x1p-72L);
  return RoundedClearOfTie(sineHead.Hi, sineLow, accuracy, sine) &&
         RoundedClearOfTie(cosineHead.Hi, cosineLow, accuracy, cosine);
}

// The sine and cosine by the formula above, in the operations of T.
template <typename T>
ExtendedSineCosine<T> SineCosineByFormula(double angle) {
  std::int64_t quadrant = 0;
  TwoExtended<T> r = Reduce<T>(angle, quadrant);
  const bool negative = r.Hi < Constant<T>(0.0L);
  if (negative) r = Negate(r);
  T s, c;
  if (!SineCosineFast(r, s, c)) {
    TwoExtended<T> sine, cosine;
    SineCosineNearZero(r, sine, cosine);
    s = sine.Hi + sine.Lo;  // rounded once
    c = cosine.Hi + cosine.Lo;
  }
  if (negative) s = -s;
  switch (static_cast<int>(quadrant & 3)) {
    case 0:
      return {s, c};
    case 1:
      return {c, -s};
    case 2:
      return {-s, -c};
    default:
      return {-c, s};
  }
}

}  // namespace extended_trig

// The software type has a faster way to the same correctly rounded values for nearly every
// angle; the formula settles the rest.
template <typename T>
ExtendedSineCosine<T> SineCosineOf(double angle) {
  if constexpr (std::is_same_v<T, SoftExtended>) {
    ExtendedSineCosine<T> result;
    if (SoftSineCosine(angle, result.Sine, result.Cosine)) return result;
  }
  return extended_trig::SineCosineByFormula<T>(angle);
}
