// Arithmetic on a value carried as the unevaluated sum of two extended values, high and low,
// built from extended additions, subtractions and multiplications alone (no fused multiply-add,
// no division), so that a sine or cosine can be formed to about twice extended precision and
// rounded once at the end. T is the extended type: long double on x86-64, or a software type
// with the same arithmetic.
#pragma once

#include "SoftExtended.h"

template <typename T>
struct TwoExtended {
  T Hi;
  T Lo;
};

// a + b exactly, as the rounded sum and its error.
template <typename T>
TwoExtended<T> TwoSum(T a, T b) {
  const T sum = a + b;
  const T bPart = sum - a;
  const T error = (a - (sum - bPart)) + (b - bPart);
  return {sum, error};
}

// The same when |a| >= |b| (or a is 0).
template <typename T>
TwoExtended<T> FastTwoSum(T a, T b) {
  const T sum = a + b;
  return {sum, b - (sum - a)};
}

// The software type sees the error of a sum as it forms it: the same two values where both ways
// are exact, and the steps above where it does not take the short way.
inline TwoExtended<SoftExtended> TwoSum(SoftExtended a, SoftExtended b) {
  TwoExtended<SoftExtended> result;
  if (SoftExtended::ExactSum(a, b, result.Hi, result.Lo, false)) return result;
  return TwoSum<SoftExtended>(a, b);
}

inline TwoExtended<SoftExtended> FastTwoSum(SoftExtended a, SoftExtended b) {
  TwoExtended<SoftExtended> result;
  if (SoftExtended::ExactSum(a, b, result.Hi, result.Lo, true)) return result;
  return FastTwoSum<SoftExtended>(a, b);
}

// a as the sum of two halves of 32 significant bits each, whose products are exact.
template <typename T>
TwoExtended<T> Split(T a) {
  const T factor = T(4294967297.0);  // 2^32 + 1
  const T scaled = factor * a;
  const T high = scaled - (scaled - a);
  return {high, a - high};
}

// a * b exactly, as the rounded product and its error (Dekker).
template <typename T>
TwoExtended<T> TwoProduct(T a, T b) {
  const T product = a * b;
  const auto [aHigh, aLow] = Split(a);
  const auto [bHigh, bLow] = Split(b);
  const T error = ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow;
  return {product, error};
}

// The software type forms the whole product at once: the same two values, as both are exact.
inline TwoExtended<SoftExtended> TwoProduct(SoftExtended a, SoftExtended b) {
  TwoExtended<SoftExtended> result;
  SoftExtended::ExactProduct(a, b, result.Hi, result.Lo);
  return result;
}

template <typename T>
TwoExtended<T> Add(TwoExtended<T> a, TwoExtended<T> b) {
  const auto [sum, error] = TwoSum(a.Hi, b.Hi);
  return FastTwoSum(sum, error + (a.Lo + b.Lo));
}

template <typename T>
TwoExtended<T> Multiply(TwoExtended<T> a, TwoExtended<T> b) {
  const auto [product, error] = TwoProduct(a.Hi, b.Hi);
  return FastTwoSum(product, error + (a.Hi * b.Lo + a.Lo * b.Hi));
}

template <typename T>
TwoExtended<T> Negate(TwoExtended<T> a) {
  return {-a.Hi, -a.Lo};
}
