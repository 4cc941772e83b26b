// Random extended-precision operands in the range a run uses, weighted toward the awkward
// cases: short significands (so that sums land exactly halfway), all-ones significands (carries
// out of the top), operands of nearly equal size and opposite sign (cancellation), zeros.
#pragma once

#include <cstring>
#include <random>

#include "SoftExtended.h"

struct ExtendedPair {
  long double Hardware;
  SoftExtended Software;
};

inline ExtendedPair FromBits(std::uint64_t significand, std::uint16_t signAndExponent) {
  long double hardware = 0;
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &significand, 8);
  std::memcpy(bytes + 8, &signAndExponent, 2);
  std::memcpy(&hardware, bytes, sizeof hardware);
  return {hardware, SoftExtended::FromBits(significand, signAndExponent)};
}

// The x87 bits of a hardware value.
inline void BitsOf(long double value, std::uint64_t& significand, std::uint16_t& signAndExponent) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &value, sizeof value);
  std::memcpy(&significand, bytes, 8);
  std::memcpy(&signAndExponent, bytes + 8, 2);
}

class OperandSource {
 public:
  explicit OperandSource(std::uint64_t seed) : random_(seed) {}

  ExtendedPair Next(const ExtendedPair* near = nullptr) {
    const int kind = static_cast<int>(random_() % 8);
    if (kind == 0) return FromBits(0, random_() % 2 ? 0x8000 : 0);  // a zero
    std::uint64_t significand = random_() | (std::uint64_t{1} << 63);
    if (kind == 1) significand &= ~((std::uint64_t{1} << (random_() % 64)) - 1);  // short
    if (kind == 2) significand = ~std::uint64_t{0} << (random_() % 8);            // all ones
    // Exponents from 2^-300 to 2^100, the range the forward move and its sine need.
    int exponent = 16383 - 300 + static_cast<int>(random_() % 400);
    std::uint16_t sign = random_() % 2 ? 0x8000 : 0;
    if (near && kind == 4) {
      // About one significand's length below the other operand, with only its top and lowest
      // bits set: the sum lies at or a hair beyond halfway between two neighbours, where only
      // the bits shifted far out decide the rounding.
      std::uint64_t nearSignificand;
      std::uint16_t nearSignExponent;
      BitsOf(near->Hardware, nearSignificand, nearSignExponent);
      if ((nearSignExponent & 0x7FFF) > 100) {
        exponent = (nearSignExponent & 0x7FFF) - 60 - static_cast<int>(random_() % 8);
        significand = (std::uint64_t{1} << 63) | (random_() % 4);
      }
    }
    if (near && kind >= 5) {
      // Close to the other operand: the same size give or take a few binary places, often of
      // the opposite sign, sometimes its significand changed in the last bits only.
      std::uint64_t nearSignificand;
      std::uint16_t nearSignExponent;
      BitsOf(near->Hardware, nearSignificand, nearSignExponent);
      if ((nearSignExponent & 0x7FFF) != 0) {
        exponent = (nearSignExponent & 0x7FFF) - static_cast<int>(random_() % 4);
        if (kind == 7) significand = nearSignificand ^ (random_() % 16);
        sign =
            static_cast<std::uint16_t>((nearSignExponent & 0x8000) ^ (random_() % 4 ? 0x8000 : 0));
      }
    }
    return FromBits(significand, static_cast<std::uint16_t>(sign | exponent));
  }

  std::uint64_t Bits() { return random_(); }

 private:
  std::mt19937_64 random_;
};

// Whether the software result has the hardware result's bits (a zero's sign included).
inline bool SameBits(long double hardware, SoftExtended software) {
  std::uint64_t significand;
  std::uint16_t signAndExponent;
  BitsOf(hardware, significand, signAndExponent);
  if (significand == 0) signAndExponent &= 0x8000;
  return significand == software.Significand() && signAndExponent == software.SignAndExponent();
}
