// The extended precision that the forward move is computed in: long double itself where it is
// the x87 format (64-bit significand), and elsewhere, or when the build asks for it with
// TURTLEDRAW_SOFT_EXTENDED, the software type with the same arithmetic, so that every processor
// draws the same pictures.
#pragma once

#include <cstdint>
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

// An extended value kept in as few bytes as it has: the 10 of the x87 format. Zero bytes are a
// valid one, so a table of them can start as untouched zero pages.
template <typename T>
struct StoredExtended;

template <>
struct StoredExtended<SoftExtended> {
  unsigned char Bytes[10];  // the significand's 8 bytes, then sign and exponent's 2
  void Set(SoftExtended value) {
    const std::uint64_t significand = value.Significand();
    const std::uint16_t signAndExponent = value.SignAndExponent();
    std::memcpy(Bytes, &significand, 8);
    std::memcpy(Bytes + 8, &signAndExponent, 2);
  }
  SoftExtended Get() const {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, Bytes, 8);
    std::memcpy(&signAndExponent, Bytes + 8, 2);
    return SoftExtended::FromBits(significand, signAndExponent);
  }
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
