// The extended precision that the forward move is computed in: long double itself where it is
// the x87 format (64-bit significand), and elsewhere, or when the build asks for it with
// TURTLEDRAW_SOFT_EXTENDED, the software type with the same arithmetic, so that every processor
// draws the same pictures.
#pragma once

#include <cstring>
#include <limits>
#include <type_traits>

#include "SoftExtended.h"

#if defined(TURTLEDRAW_SOFT_EXTENDED)
inline constexpr bool kSoftExtended = true;
#else
inline constexpr bool kSoftExtended = std::numeric_limits<long double>::digits != 64;
#endif

using Extended = std::conditional_t<kSoftExtended, SoftExtended, long double>;

// An extended value kept in as few bytes as it has: the 10 of the x87 format.
template <typename T>
struct StoredExtended {
  T Value;
  void Set(T value) { Value = value; }
  T Get() const { return Value; }
};

template <>
struct StoredExtended<long double> {
  static constexpr std::size_t kBytes = 10;  // 64-bit significand, sign and 15-bit exponent
  unsigned char Bytes[kBytes];
  void Set(long double value) { std::memcpy(Bytes, &value, kBytes); }
  long double Get() const {
    long double value = 0;
    std::memcpy(&value, Bytes, kBytes);
    return value;
  }
};
