/*
 * Builds extended-precision numbers and computes with them using integer operations on a sign, an
 * exponent and a significand. Conversions from other types, products and sums of nonzero values
 * form an integer of up to 128 bits with a power-of-two scale and hand it to Round, the one place
 * that normalizes, rounds and applies the exponent limits. The comparison and the conversions out
 * rely on what Round leaves: a nonzero significand has its top bit set, and a zero has significand
 * 0 but keeps its sign.
 */
#include "SoftExtended.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace {

using U128 = unsigned __int128;

// The builtin counts within 64 bits, so the halves are looked at separately: 2^64 has high == 1
// and gives 127 - 63 = 64. Its result is undefined for 0, which Round therefore returns on first.
int LeadingBit(U128 bits) {  // bits != 0
  const auto high = static_cast<std::uint64_t>(bits >> 64);
  if (high != 0) return 127 - __builtin_clzll(high);
  return 63 - __builtin_clzll(static_cast<std::uint64_t>(bits));
}

}  // namespace

// Takes the value bits * 2^scale. For bits = 1 and scale = 0 the shift is 127, the scale becomes
// -127 and the exponent comes out as kBias, with only the significand's top bit set: 1.0.
SoftExtended SoftExtended::Round(bool negative, U128 bits, int scale) {
  SoftExtended result;
  result.negative_ = negative;
  if (bits == 0) return result;
  // Bring the leading one to bit 127: the top 64 bits are the significand, the rest decide
  // the rounding.
  const int lead = LeadingBit(bits);
  bits <<= 127 - lead;
  scale -= 127 - lead;
  auto significand = static_cast<std::uint64_t>(bits >> 64);
  const auto rest = static_cast<std::uint64_t>(bits);
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
  if (rest > kHalf || (rest == kHalf && (significand & 1) != 0)) {
    if (++significand == 0) {  // rounded up past the top: 2^64
      significand = kHalf;
      ++scale;
    }
  }
  // value = significand * 2^(scale + 64) = significand * 2^(exponent - bias - 63)
  const int exponent = scale + 64 + 63 + kBias;
  if (exponent <= 0) return result;  // below the normal range: zero
  if (exponent >= kMaxExponent) {    // beyond it: infinite
    result.exponent_ = kMaxExponent;
    result.significand_ = kHalf;
    return result;
  }
  result.exponent_ = exponent;
  result.significand_ = significand;
  return result;
}

SoftExtended::SoftExtended(int value) {
  const bool negative = value < 0;
  // Widened before negating, as the smallest int has no positive counterpart in 32 bits.
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(static_cast<std::int64_t>(value))
               : static_cast<std::uint64_t>(value);
  *this = Round(negative, magnitude, 0);
}

SoftExtended::SoftExtended(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  const bool negative = bits >> 63;
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0) {  // zero or subnormal: fraction * 2^-1074
    *this = Round(negative, fraction, -1074);
    return;
  }
  // A normal double leaves its leading one out of the stored bits, so it is put back. For 1.0 that
  // makes 2^52 with scale 1023 - 1023 - 52 = -52.
  fraction |= std::uint64_t{1} << 52;
  *this = Round(negative, fraction, biased - 1023 - 52);
}

SoftExtended::SoftExtended(long double value) {
  const bool negative = std::signbit(value);
  if (value == 0) {
    negative_ = negative;
    return;
  }
  int exponent = 0;
  const long double fraction = std::frexp(negative ? -value : value, &exponent);  // [0.5, 1)
  // The fraction times 2^64 lies in [2^63, 2^64), so a value of at most 64 significant bits
  // becomes a whole number without loss.
  const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  *this = Round(negative, significand, exponent - 64);
}

SoftExtended::operator double() const {
  if (IsZero()) return negative_ ? -0.0 : 0.0;
  // Round the 64-bit significand to 53 bits, to nearest with ties to even.
  std::uint64_t top = significand_ >> 11;
  const std::uint64_t rest = significand_ & 0x7FF;
  int scale = exponent_ - kBias - 52;
  if (rest > 0x400 || (rest == 0x400 && (top & 1) != 0)) {
    if (++top == (std::uint64_t{1} << 53)) {
      top >>= 1;
      ++scale;
    }
  }
  const double magnitude = std::ldexp(static_cast<double>(top), scale);
  return negative_ ? -magnitude : magnitude;
}

SoftExtended::operator std::int64_t() const {
  if (IsZero()) return 0;
  const int shift = exponent_ - kBias - 63;  // value = significand * 2^shift
  // The value is below 1 here, and shifting a 64-bit word by 64 or more would be undefined. For
  // 2.5 the shift is -62 and leaves 2.
  if (shift <= -64) return 0;
  const std::uint64_t magnitude = shift >= 0 ? significand_ << shift : significand_ >> -shift;
  return negative_ ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
}

SoftExtended operator*(SoftExtended a, SoftExtended b) {
  const bool negative = a.negative_ != b.negative_;
  if (a.IsZero() || b.IsZero()) {
    SoftExtended zero;
    zero.negative_ = negative;
    return zero;
  }
  // The full 128-bit product is exact, so Round's is the only rounding.
  const U128 product = static_cast<U128>(a.significand_) * b.significand_;
  const int scale =
      (a.exponent_ - SoftExtended::kBias - 63) + (b.exponent_ - SoftExtended::kBias - 63);
  return SoftExtended::Round(negative, product, scale);
}

SoftExtended SoftExtended::Add(SoftExtended a, SoftExtended b) {
  if (b.IsZero()) {
    // x + 0 is x; -0 + -0 is -0, and +0 + -0 is +0 when rounding to nearest.
    if (a.IsZero()) a.negative_ = a.negative_ && b.negative_;
    return a;
  }
  if (a.IsZero()) return b;
  // The larger in magnitude first.
  if (a.exponent_ < b.exponent_ ||
      (a.exponent_ == b.exponent_ && a.significand_ < b.significand_)) {
    std::swap(a, b);
  }
  // Both as 126-bit numbers with the leading one at bit 125: 62 bits below the significand,
  // and the bits of the smaller shifted out beyond them kept as one sticky bit.
  const U128 large = static_cast<U128>(a.significand_) << 62;
  const int distance = a.exponent_ - b.exponent_;
  U128 small = static_cast<U128>(b.significand_) << 62;
  // The smaller operand is below 2^126, so such a shift would leave nothing of it.
  if (distance >= 126) {
    small = 1;  // only its stickiness is left
  } else if (distance > 0) {
    // Bits are lost only from a distance of 63 on. The sum's rounding point then lies far above
    // bit 0, so the sticky bit can't pass for a real digit; it only keeps a near tie from looking
    // like an exact one.
    const bool lost = (small & ((U128{1} << distance) - 1)) != 0;
    small = (small >> distance) | (lost ? 1 : 0);
  }
  const int scale = a.exponent_ - kBias - 63 - 62;
  // Both operands are below 2^126, so the sum can't overflow 128 bits.
  if (a.negative_ == b.negative_) return Round(a.negative_, large + small, scale);
  const U128 difference = large - small;
  if (difference == 0) return SoftExtended();  // x - x is +0
  return Round(a.negative_, difference, scale);
}

int SoftExtended::Compare(SoftExtended a, SoftExtended b) {
  if (a.IsZero() && b.IsZero()) return 0;
  if (a.negative_ != b.negative_) return a.negative_ ? -1 : 1;
  int magnitude = 0;
  if (a.IsZero() != b.IsZero()) {
    magnitude = a.IsZero() ? -1 : 1;
  } else if (a.exponent_ != b.exponent_) {
    // With the top bit set in both significands, the larger exponent alone means the larger
    // magnitude.
    magnitude = a.exponent_ < b.exponent_ ? -1 : 1;
  } else if (a.significand_ != b.significand_) {
    magnitude = a.significand_ < b.significand_ ? -1 : 1;
  }
  return a.negative_ ? -magnitude : magnitude;
}

std::uint16_t SoftExtended::SignAndExponent() const {
  return static_cast<std::uint16_t>((negative_ ? 0x8000 : 0) | (IsZero() ? 0 : exponent_));
}

SoftExtended SoftExtended::FromBits(std::uint64_t significand, std::uint16_t signAndExponent) {
  SoftExtended result;
  result.negative_ = (signAndExponent & 0x8000) != 0;
  result.exponent_ = signAndExponent & 0x7FFF;
  result.significand_ = significand;
  // Keeps zero in its single form, exponent 0, while the sign read above stays.
  if (significand == 0) result.exponent_ = 0;
  return result;
}
