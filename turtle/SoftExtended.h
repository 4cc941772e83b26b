// Extended precision in software: a sign, a 15-bit exponent and a 64-bit significand, rounded
// to nearest with ties to even after every operation, exactly as the x87 unit computes with its
// precision set to 64 bits. For processors without that format, so that the forward move gives
// the same bits, and so the same pictures, everywhere. Only what the run needs: conversions from
// whole numbers, doubles and (exactly representable) long double constants, addition,
// subtraction, multiplication, rounding to double, truncation toward zero, comparisons, and the
// forward move's multiply, add and truncate as one step with the same roundings.
// Values stay far from overflow and from the smallest normal numbers; a result beyond the
// exponent range becomes infinite, one below it zero.
//
// The operations are inline and work on 64-bit words only: WebAssembly turns 128-bit arithmetic
// into library calls. (For this type the sine and cosine have a fixed-point way of their own.)
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>

#include "WordProduct.h"

class SoftExtended {
 public:
  SoftExtended() = default;

  // Exact: a 32-bit whole number always fits the significand.
  constexpr SoftExtended(int value) {  // NOLINT: converts as the hardware type does
    if (value == 0) return;
    const bool negative = value < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(static_cast<std::int64_t>(value))
                 : static_cast<std::uint64_t>(value);
    const int shift = std::countl_zero(magnitude);
    Set(negative, kBias + 63 - shift, magnitude << shift);
  }

  // Exact: a double's 53 bits fit the significand, and its exponent range lies inside ours.
  SoftExtended(double value) {  // NOLINT
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased != 0) {
      Set(negative, biased - 1023 + kBias, (fraction | (std::uint64_t{1} << 52)) << 11);
    } else if (fraction != 0) {  // subnormal: fraction * 2^-1074
      const int shift = std::countl_zero(fraction);
      Set(negative, kBias + 63 - 1074 - shift, fraction << shift);
    } else {
      Set(negative, 0, 0);
    }
  }

  // For constants: evaluated while compiling where the caller asks for a constant, whatever the
  // host's long double. Exact for values with at most 64 significant bits; a zero becomes +0
  // there (its sign cannot be read in a constant expression).
  constexpr SoftExtended(long double value) {  // NOLINT
    if (value == 0) {
      Set(!std::is_constant_evaluated() && std::signbit(value), 0, 0);
      return;
    }
    const bool negative = value < 0;
    long double magnitude = negative ? -value : value;
    if (!(magnitude <= std::numeric_limits<long double>::max())) {  // infinite (or not a number)
      *this = Infinite(negative);
      return;
    }
    // magnitude * 2^scale stays the value; scaling by powers of two is exact.
    int scale = 0;
    while (magnitude >= 0x1p64L) {
      magnitude *= 0x1p-32L;
      scale += 32;
    }
    while (magnitude < 0x1p32L) {
      magnitude *= 0x1p32L;
      scale -= 32;
    }
    while (magnitude < 0x1p63L) {
      magnitude *= 2;
      --scale;
    }
    std::uint64_t significand = static_cast<std::uint64_t>(magnitude);
    const long double rest = magnitude - static_cast<long double>(significand);
    if (rest > 0.5L || (rest == 0.5L && (significand & 1) != 0)) {
      if (++significand == 0) {
        significand = kTopBit;
        ++scale;
      }
    }
    *this = Pack(negative, scale + 63 + kBias, significand);
  }

  explicit operator double() const {
    if (IsZero()) return Negative() ? -0.0 : 0.0;
    // Round the 64-bit significand to 53 bits, to nearest with ties to even.
    std::uint64_t top = significand_ >> 11;
    const std::uint64_t rest = significand_ & 0x7FF;
    int biased = Exponent() - kBias + 1023;
    if (rest > 0x400 || (rest == 0x400 && (top & 1) != 0)) {
      if (++top == (std::uint64_t{1} << 53)) {
        top >>= 1;
        ++biased;
      }
    }
    if (biased < 1 || biased > 2046) return OutsideDoubleRange(top, biased);
    const std::uint64_t bits = (Negative() ? std::uint64_t{1} << 63 : 0) |
                               (static_cast<std::uint64_t>(biased) << 52) |
                               (top & ((std::uint64_t{1} << 52) - 1));
    double result;
    std::memcpy(&result, &bits, sizeof result);
    return result;
  }

  explicit operator std::int64_t() const {  // toward zero; |value| < 2^63
    if (IsZero()) return 0;
    const int shift = Exponent() - kBias - 63;  // value = significand * 2^shift, shift < 0
    if (shift <= -64) return 0;
    const std::uint64_t magnitude = significand_ >> -shift;
    return Negative() ? -static_cast<std::int64_t>(magnitude)
                      : static_cast<std::int64_t>(magnitude);
  }

  constexpr SoftExtended operator-() const {
    SoftExtended result = *this;
    result.signAndExponent_ ^= 0x8000;
    return result;
  }
  friend SoftExtended operator+(SoftExtended a, SoftExtended b) { return Add(a, b); }
  friend SoftExtended operator-(SoftExtended a, SoftExtended b) { return Add(a, -b); }
  friend SoftExtended operator*(SoftExtended a, SoftExtended b) {
    const bool negative = a.Negative() != b.Negative();
    if (a.IsZero() || b.IsZero()) return Zero(negative);
    const auto [exponent, high, low] = SignificandProduct(a, b);
    return Rounded(negative, exponent, high, low);
  }

  // a * whole, as a * SoftExtended(whole) gives it: the 64-bit significand times a 32-bit
  // magnitude is exactly 96 bits, formed from two products of 32-bit halves, then rounded once.
  friend SoftExtended operator*(SoftExtended a, std::int32_t whole) {
    const bool negative = a.Negative() != (whole < 0);
    if (a.IsZero() || whole == 0) return Zero(negative);
    const std::uint64_t magnitude =
        whole < 0 ? 0 - static_cast<std::uint64_t>(static_cast<std::int64_t>(whole))
                  : static_cast<std::uint64_t>(whole);
    const std::uint64_t lowProduct = (a.significand_ & 0xFFFFFFFF) * magnitude;
    // The product is high * 2^32 + low; high >= 2^31, as the significand is at least 2^63.
    const std::uint64_t high = (a.significand_ >> 32) * magnitude + (lowProduct >> 32);
    const std::uint64_t low = lowProduct & 0xFFFFFFFF;
    const int shift = std::countl_zero(high);  // at most 32
    return Rounded(negative, a.Exponent() + 32 - shift, (high << shift) | (low >> (32 - shift)),
                   (low << 32) << shift);
  }

  // The forward move's step in one: std::int64_t(a * whole + SoftExtended(offset)), both
  // roundings included, for |a * whole| < 2^62 (a sine or cosine times a distance). The sum is
  // not rounded as such: it is formed exactly, as a whole part and a 64-bit fraction, and its
  // rounding matters only where it carries the sum up to the next whole number, which is when
  // the gap to that number is at most half the sum's last place (a tie goes up too: the whole
  // number is the even neighbour). No branch on the signs, which a walk makes random.
  static std::int64_t TruncatedMultiplyAdd(SoftExtended a, std::int32_t whole,
                                           std::int32_t offset) {
    const SoftExtended product = a * whole;
    if (product.IsZero() || offset == 0) return static_cast<std::int64_t>(product) + offset;
    const int exponent = product.Exponent() - kBias;  // |product| in [2^exponent, 2^(exponent+1))
    if (exponent < -1) [[unlikely]]
      return TruncatedSmallProductAdd(product, offset);
    // The product as a two-word number, whole part and fraction, negated when negative; the sum;
    // and its magnitude, negated back the same way.
    const std::uint64_t productSign = product.Negative() ? ~std::uint64_t{0} : 0;
    const std::uint64_t productWhole = (product.significand_ >> 1) >> (62 - exponent);  // 0 at -1
    const std::uint64_t productFraction = product.significand_ << (exponent + 1);
    const std::uint64_t fraction = (productFraction ^ productSign) - productSign;
    const std::uint64_t sumHigh = (productWhole ^ productSign) +
                                  (productSign & (productFraction == 0 ? 1 : 0)) +
                                  static_cast<std::uint64_t>(static_cast<std::int64_t>(offset));
    const auto sumSign = static_cast<std::uint64_t>(static_cast<std::int64_t>(sumHigh) >> 63);
    const std::uint64_t sumFraction = (fraction ^ sumSign) - sumSign;
    const std::uint64_t sumWhole = (sumHigh ^ sumSign) + (sumSign & (fraction == 0 ? 1 : 0));
    // Half the last place of a sum of at least 1 is 2^(top - 64), top its exponent: the gap is at
    // most that when 2^64 - sumFraction <= 2^top. A sum below 1 is exact here: bit_floor(0) is 0.
    const bool up = sumFraction != 0 && 0 - sumFraction <= std::bit_floor(sumWhole);
    const std::uint64_t magnitude = sumWhole + (up ? 1 : 0);
    return static_cast<std::int64_t>((magnitude ^ sumSign) - sumSign);
  }

  // a * b exactly, as the rounded product and what it left out (zero: +0). The error is exact
  // and fits: it is the product's low 64 bits, or their complement when it was rounded up.
  static void ExactProduct(SoftExtended a, SoftExtended b, SoftExtended& product,
                           SoftExtended& error) {
    const bool negative = a.Negative() != b.Negative();
    error = SoftExtended();
    if (a.IsZero() || b.IsZero()) {
      product = Zero(negative);
      return;
    }
    const auto [exponent, high, low] = SignificandProduct(a, b);
    product = Rounded(negative, exponent, high, low);
    if (low == 0) return;
    const bool up = RoundsUp(high, low);
    error = Normalized(negative != up, exponent - 64, up ? 0 - low : low);
  }

  // a + b exactly, as the rounded sum and what it left out (zero: +0), for two nonzero values
  // not 64 or 65 binary places apart; and, when largerExponentFirst, a's exponent not below b's
  // (the condition under which the short form of the exact sum is exact). Returns false,
  // setting nothing, otherwise.
  static bool ExactSum(SoftExtended a, SoftExtended b, SoftExtended& sum, SoftExtended& error,
                       bool largerExponentFirst) {
    if (a.IsZero() || b.IsZero()) return false;
    if (a.Exponent() < b.Exponent() ||
        (a.Exponent() == b.Exponent() && a.significand_ < b.significand_)) {
      if (largerExponentFirst && a.Exponent() < b.Exponent()) return false;
      std::swap(a, b);
    }
    const int distance = a.Exponent() - b.Exponent();
    if (distance >= 64) {
      if (distance < 66) return false;
      // b lies below a quarter of a's last place: the sum rounds to a and leaves out b.
      sum = a;
      error = b;
      return true;
    }
    const std::uint64_t smallHigh = b.significand_ >> distance;
    const std::uint64_t smallLow = (b.significand_ << (63 - distance)) << 1;
    std::uint64_t high, low;
    int exponent = a.Exponent();
    if (a.Negative() == b.Negative()) {
      high = a.significand_ + smallHigh;
      low = smallLow;
      if (high < smallHigh) [[unlikely]] {
        // Carried out of the top: the bit that falls out and the low word are 65 bits to round
        // by, and what they leave out is still exact.
        const bool fallen = (high & 1) != 0;
        high = (high >> 1) | kTopBit;
        ++exponent;
        const bool negative = a.Negative();
        if (!fallen) {  // below half the last place: rounds down
          sum = Pack(negative, exponent, high);
          error = low == 0 ? SoftExtended() : Normalized(negative, exponent - 65, low);
        } else if (low == 0 && (high & 1) == 0) {  // exactly halfway, to even: down
          sum = Pack(negative, exponent, high);
          error = Pack(negative, exponent - 64, kTopBit);
        } else {  // rounds up, leaving out what is missing to the next value
          sum = Rounded(negative, exponent, high, ~std::uint64_t{0});
          error = low == 0 ? Pack(!negative, exponent - 64, kTopBit)
                           : Normalized(!negative, exponent - 65, 0 - low);
        }
        return true;
      }
    } else {
      high = a.significand_ - smallHigh - (smallLow != 0 ? 1 : 0);
      low = 0 - smallLow;
      if (high == 0) {  // at most one place apart: the difference is exact
        sum = low == 0 ? SoftExtended() : Normalized(a.Negative(), exponent - 64, low);
        error = SoftExtended();
        return true;
      }
      const int shift = std::countl_zero(high);
      high = (high << shift) | ((low >> 1) >> (63 - shift));
      low <<= shift;
      exponent -= shift;
    }
    sum = Rounded(a.Negative(), exponent, high, low);
    error = SoftExtended();
    if (low == 0) return true;
    const bool up = RoundsUp(high, low);
    error = Normalized(a.Negative() != up, exponent - 64, up ? 0 - low : low);
    return true;
  }

  friend bool operator==(SoftExtended a, SoftExtended b) { return Compare(a, b) == 0; }
  friend bool operator!=(SoftExtended a, SoftExtended b) { return Compare(a, b) != 0; }
  friend bool operator<(SoftExtended a, SoftExtended b) { return Compare(a, b) < 0; }
  friend bool operator>(SoftExtended a, SoftExtended b) { return Compare(a, b) > 0; }
  friend bool operator<=(SoftExtended a, SoftExtended b) { return Compare(a, b) <= 0; }
  friend bool operator>=(SoftExtended a, SoftExtended b) { return Compare(a, b) >= 0; }

  // The x87 layout: significand, then sign and biased exponent; for comparing with hardware.
  constexpr std::uint64_t Significand() const { return significand_; }
  constexpr std::uint16_t SignAndExponent() const {
    return static_cast<std::uint16_t>(signAndExponent_);
  }
  static constexpr SoftExtended FromBits(std::uint64_t significand, std::uint16_t signAndExponent) {
    SoftExtended result;
    result.signAndExponent_ = significand == 0 ? signAndExponent & 0x8000 : signAndExponent;
    result.significand_ = significand;
    return result;
  }

 private:
  static constexpr int kBias = 16383;
  static constexpr int kMaxExponent = 32767;
  static constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

  struct Product {
    int Exponent;
    std::uint64_t High;  // top bit set
    std::uint64_t Low;
  };

  // The exact product of two nonzero values' significands, shifted so its top bit is set, with
  // the exponent of that top bit. The product of two significands lies in [2^126, 2^128).
  static Product SignificandProduct(SoftExtended a, SoftExtended b) {
    auto [high, low] = MultiplyWords(a.significand_, b.significand_);
    int exponent = a.Exponent() + b.Exponent() - kBias + 1;
    if ((high & kTopBit) == 0) {
      high = (high << 1) | (low >> 63);
      low <<= 1;
      --exponent;
    }
    return {exponent, high, low};
  }

  static constexpr SoftExtended Zero(bool negative) {
    SoftExtended result;
    result.Set(negative, 0, 0);
    return result;
  }

  static constexpr SoftExtended Infinite(bool negative) {
    SoftExtended result;
    result.Set(negative, kMaxExponent, kTopBit);
    return result;
  }

  // A value with its leading bit in place; beyond the exponent range, zero or infinite.
  static constexpr SoftExtended Pack(bool negative, int exponent, std::uint64_t significand) {
    if (exponent <= 0) return Zero(negative);
    if (exponent >= kMaxExponent) return Infinite(negative);
    SoftExtended result;
    result.Set(negative, exponent, significand);
    return result;
  }

  // The value (-1)^negative * magnitude * 2^(exponent - bias - 63), magnitude != 0 and exact.
  static SoftExtended Normalized(bool negative, int exponent, std::uint64_t magnitude) {
    const int shift = std::countl_zero(magnitude);
    return Pack(negative, exponent - shift, magnitude << shift);
  }

  // Whether a significand with the bits below it in rest rounds up, to nearest with ties to even.
  static bool RoundsUp(std::uint64_t significand, std::uint64_t rest) {
    return rest > kTopBit || (rest == kTopBit && (significand & 1) != 0);
  }

  // The significand (leading bit set) rounded by the 64 bits below it.
  static SoftExtended Rounded(bool negative, int exponent, std::uint64_t significand,
                              std::uint64_t rest) {
    const bool up = RoundsUp(significand, rest);
    significand += up ? 1 : 0;
    if (significand == 0) [[unlikely]] {  // rounded up past the top: 2^64
      significand = kTopBit;
      ++exponent;
    }
    return Pack(negative, exponent, significand);
  }

  // The usual case inline: both nonzero and less than 64 binary places apart; the rest (a zero,
  // an operand far below the other) out of line.
  static SoftExtended Add(SoftExtended a, SoftExtended b) {
    if (a.IsZero() || b.IsZero()) [[unlikely]]
      return AddWithZero(a, b);
    // The larger in magnitude first.
    const bool swap = a.Exponent() < b.Exponent() ||
                      (a.Exponent() == b.Exponent() && a.significand_ < b.significand_);
    const SoftExtended large = swap ? b : a;
    const SoftExtended small = swap ? a : b;
    const int distance = large.Exponent() - small.Exponent();
    if (distance >= 64) [[unlikely]]
      return AddFarBelow(large, small);
    // The smaller, aligned to the larger, in two words: the bits level with the larger's
    // significand, and those below them.
    const std::uint64_t smallHigh = small.significand_ >> distance;
    const std::uint64_t smallLow = (small.significand_ << (63 - distance)) << 1;
    int exponent = large.Exponent();
    std::uint64_t high, low;
    if (large.Negative() == small.Negative()) {
      high = large.significand_ + smallHigh;
      low = smallLow;
      if (high < smallHigh) [[unlikely]] {            // carried out of the top: shift the carry in
        low = (high << 63) | (low >> 1) | (low & 1);  // what falls out stays as a sticky bit
        high = (high >> 1) | kTopBit;
        ++exponent;
      }
    } else {
      high = large.significand_ - smallHigh - (smallLow != 0 ? 1 : 0);
      low = 0 - smallLow;
      if (high == 0) [[unlikely]] {           // at most one place apart: the difference is exact
        if (low == 0) return SoftExtended();  // x - x is +0
        return Normalized(large.Negative(), exponent - 64, low);
      }
      const int shift = std::countl_zero(high);
      high = (high << shift) | ((low >> 1) >> (63 - shift));
      low <<= shift;
      exponent -= shift;
    }
    return Rounded(large.Negative(), exponent, high, low);
  }

  // TruncatedMultiplyAdd where |product| < 1/2 and offset != 0: the sum's whole part is the
  // offset's, or one nearer zero when the product takes from it; the gap to the offset is then
  // |product| = significand * 2^(exponent - 63), at most half the sum's last place, 2^(top - 64),
  // when significand <= 2^(top - exponent - 1).
  static std::int64_t TruncatedSmallProductAdd(SoftExtended product, std::int32_t offset) {
    if (product.Negative() == (offset < 0)) return offset;
    const int exponent = product.Exponent() - kBias;
    const std::uint64_t offsetMagnitude =
        offset < 0 ? 0 - static_cast<std::uint64_t>(static_cast<std::int64_t>(offset))
                   : static_cast<std::uint64_t>(offset);
    const std::uint64_t sumWhole = offsetMagnitude - 1;
    const int top = sumWhole == 0 ? -1 : 63 - std::countl_zero(sumWhole);
    const int room = top - exponent - 1;
    const bool up = room >= 64 || (room == 63 && product.significand_ == kTopBit);
    const auto magnitude = static_cast<std::int64_t>(sumWhole + (up ? 1 : 0));
    return offset < 0 ? -magnitude : magnitude;
  }

  static SoftExtended AddWithZero(SoftExtended a, SoftExtended b);
  static SoftExtended AddFarBelow(SoftExtended large, SoftExtended small);

  static int Compare(SoftExtended a, SoftExtended b) {
    if (a.IsZero() && b.IsZero()) return 0;
    if (a.Negative() != b.Negative()) return a.Negative() ? -1 : 1;
    int magnitude = 0;
    if (a.IsZero() != b.IsZero()) {
      magnitude = a.IsZero() ? -1 : 1;
    } else if (a.Exponent() != b.Exponent()) {
      magnitude = a.Exponent() < b.Exponent() ? -1 : 1;
    } else if (a.significand_ != b.significand_) {
      magnitude = a.significand_ < b.significand_ ? -1 : 1;
    }
    return a.Negative() ? -magnitude : magnitude;
  }

  // What lies beyond a double's normal range: subnormal, zero or infinite.
  double OutsideDoubleRange(std::uint64_t top, int biased) const;

  constexpr bool IsZero() const { return significand_ == 0; }

  constexpr bool Negative() const { return (signAndExponent_ & 0x8000) != 0; }
  // Biased: the value is significand * 2^(exponent - bias - 63).
  constexpr int Exponent() const { return static_cast<int>(signAndExponent_ & 0x7FFF); }
  constexpr void Set(bool negative, int exponent, std::uint64_t significand) {
    significand_ = significand;
    signAndExponent_ = (negative ? 0x8000u : 0u) | static_cast<std::uint32_t>(exponent);
  }

  // As the x87 unit keeps them, in two registers: the significand (leading bit set, or 0 for
  // zero), then the sign and the biased exponent (0 for zero).
  std::uint64_t significand_ = 0;
  std::uint32_t signAndExponent_ = 0;
};
