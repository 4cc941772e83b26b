// Extended precision in software: a sign, a 15-bit exponent and a 64-bit significand, rounded
// to nearest with ties to even after every operation, exactly as the x87 unit computes with its
// precision set to 64 bits. For processors without that format, so that the forward move gives
// the same bits, and so the same pictures, everywhere. Only what the run needs: conversions from
// whole numbers, doubles and (exactly representable) long double constants, addition,
// subtraction, multiplication, rounding to double, truncation toward zero and comparisons.
// Values stay far from overflow and from the smallest normal numbers; a result beyond the
// exponent range becomes infinite, one below it zero.
//
// The operations are inline and work on 64-bit words only: the sine and cosine of a heading
// take about a hundred of them, and WebAssembly turns 128-bit arithmetic into library calls.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

class SoftExtended {
 public:
  SoftExtended() = default;

  // Exact: a 32-bit whole number always fits the significand.
  constexpr SoftExtended(int value)  // NOLINT: converts as the hardware type does
      : negative_(value < 0) {
    if (value == 0) return;
    const std::uint64_t magnitude =
        negative_ ? 0 - static_cast<std::uint64_t>(static_cast<std::int64_t>(value))
                  : static_cast<std::uint64_t>(value);
    const int shift = std::countl_zero(magnitude);
    significand_ = magnitude << shift;
    exponent_ = kBias + 63 - shift;
  }

  // Exact: a double's 53 bits fit the significand, and its exponent range lies inside ours.
  SoftExtended(double value) {  // NOLINT
    const auto bits = std::bit_cast<std::uint64_t>(value);
    negative_ = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased != 0) {
      significand_ = (fraction | (std::uint64_t{1} << 52)) << 11;
      exponent_ = biased - 1023 + kBias;
    } else if (fraction != 0) {  // subnormal: fraction * 2^-1074
      const int shift = std::countl_zero(fraction);
      significand_ = fraction << shift;
      exponent_ = kBias + 63 - 1074 - shift;
    }
  }

  // For constants: evaluated while compiling where the caller asks for a constant, whatever the
  // host's long double. Exact for values with at most 64 significant bits; a zero becomes +0
  // there (its sign cannot be read in a constant expression).
  constexpr SoftExtended(long double value) {  // NOLINT
    if (value == 0) {
      negative_ = !std::is_constant_evaluated() && std::signbit(value);
      return;
    }
    negative_ = value < 0;
    long double magnitude = negative_ ? -value : value;
    if (!(magnitude <= std::numeric_limits<long double>::max())) {  // infinite (or not a number)
      *this = Infinite(negative_);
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
    *this = Pack(negative_, scale + 63 + kBias, significand);
  }

  explicit operator double() const {
    if (IsZero()) return negative_ ? -0.0 : 0.0;
    // Round the 64-bit significand to 53 bits, to nearest with ties to even.
    std::uint64_t top = significand_ >> 11;
    const std::uint64_t rest = significand_ & 0x7FF;
    int biased = exponent_ - kBias + 1023;
    if (rest > 0x400 || (rest == 0x400 && (top & 1) != 0)) {
      if (++top == (std::uint64_t{1} << 53)) {
        top >>= 1;
        ++biased;
      }
    }
    if (biased < 1 || biased > 2046) return OutsideDoubleRange(top, biased);
    const std::uint64_t bits = (negative_ ? std::uint64_t{1} << 63 : 0) |
                               (static_cast<std::uint64_t>(biased) << 52) |
                               (top & ((std::uint64_t{1} << 52) - 1));
    return std::bit_cast<double>(bits);
  }

  explicit operator std::int64_t() const {  // toward zero; |value| < 2^63
    if (IsZero()) return 0;
    const int shift = exponent_ - kBias - 63;  // value = significand * 2^shift, shift < 0
    if (shift <= -64) return 0;
    const std::uint64_t magnitude = significand_ >> -shift;
    return negative_ ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
  }

  constexpr SoftExtended operator-() const {
    SoftExtended result = *this;
    result.negative_ = !negative_;
    return result;
  }
  friend SoftExtended operator+(SoftExtended a, SoftExtended b) { return Add(a, b); }
  friend SoftExtended operator-(SoftExtended a, SoftExtended b) { return Add(a, -b); }
  friend SoftExtended operator*(SoftExtended a, SoftExtended b) {
    const bool negative = a.negative_ != b.negative_;
    if (a.IsZero() || b.IsZero()) return Zero(negative);
    auto [high, low] = MultiplyWords(a.significand_, b.significand_);
    // The product of two significands lies in [2^126, 2^128).
    int exponent = a.exponent_ + b.exponent_ - kBias + 1;
    if ((high & kTopBit) == 0) {
      high = (high << 1) | (low >> 63);
      low <<= 1;
      --exponent;
    }
    return Rounded(negative, exponent, high, low);
  }

  // a * b exactly, as the rounded product and what it left out (zero: +0). The error is exact
  // and fits: it is the product's low 64 bits, or their complement when it was rounded up.
  static void ExactProduct(SoftExtended a, SoftExtended b, SoftExtended& product,
                           SoftExtended& error) {
    const bool negative = a.negative_ != b.negative_;
    error = SoftExtended();
    if (a.IsZero() || b.IsZero()) {
      product = Zero(negative);
      return;
    }
    auto [high, low] = MultiplyWords(a.significand_, b.significand_);
    int exponent = a.exponent_ + b.exponent_ - kBias + 1;
    if ((high & kTopBit) == 0) {
      high = (high << 1) | (low >> 63);
      low <<= 1;
      --exponent;
    }
    product = Rounded(negative, exponent, high, low);
    if (low == 0) return;
    const bool up = RoundsUp(high, low);
    const std::uint64_t magnitude = up ? 0 - low : low;  // in units of 2^-64 of the significand
    const int shift = std::countl_zero(magnitude);
    error = Pack(negative != up, exponent - 64 - shift, magnitude << shift);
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
    return static_cast<std::uint16_t>((negative_ ? 0x8000 : 0) | (IsZero() ? 0 : exponent_));
  }
  static constexpr SoftExtended FromBits(std::uint64_t significand, std::uint16_t signAndExponent) {
    SoftExtended result;
    result.negative_ = (signAndExponent & 0x8000) != 0;
    result.exponent_ = significand == 0 ? 0 : signAndExponent & 0x7FFF;
    result.significand_ = significand;
    return result;
  }

 private:
  static constexpr int kBias = 16383;
  static constexpr int kMaxExponent = 32767;
  static constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

  struct Words {
    std::uint64_t High;
    std::uint64_t Low;
  };

  // The 128-bit product of two 64-bit words. WebAssembly has no wide multiplication and calls a
  // library routine for 128-bit arithmetic; four products of 32-bit halves are faster there.
  static Words MultiplyWords(std::uint64_t a, std::uint64_t b) {
#if defined(__SIZEOF_INT128__) && !defined(__wasm__)
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
#else
    const std::uint64_t a0 = a & 0xFFFFFFFF, a1 = a >> 32;
    const std::uint64_t b0 = b & 0xFFFFFFFF, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFF) + (p10 & 0xFFFFFFFF);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xFFFFFFFF)};
#endif
  }

  static constexpr SoftExtended Zero(bool negative) {
    SoftExtended result;
    result.negative_ = negative;
    return result;
  }

  static constexpr SoftExtended Infinite(bool negative) {
    SoftExtended result;
    result.negative_ = negative;
    result.exponent_ = kMaxExponent;
    result.significand_ = kTopBit;
    return result;
  }

  // A value with its leading bit in place; beyond the exponent range, zero or infinite.
  static constexpr SoftExtended Pack(bool negative, int exponent, std::uint64_t significand) {
    if (exponent <= 0) return Zero(negative);
    if (exponent >= kMaxExponent) return Infinite(negative);
    SoftExtended result;
    result.negative_ = negative;
    result.exponent_ = exponent;
    result.significand_ = significand;
    return result;
  }

  // Whether a significand with the bits below it in rest rounds up, to nearest with ties to even.
  static bool RoundsUp(std::uint64_t significand, std::uint64_t rest) {
    return rest > kTopBit || (rest == kTopBit && (significand & 1) != 0);
  }

  // The significand (leading bit set) rounded by the 64 bits below it.
  static SoftExtended Rounded(bool negative, int exponent, std::uint64_t significand,
                              std::uint64_t rest) {
    if (RoundsUp(significand, rest) && ++significand == 0) {  // rounded up past the top: 2^64
      significand = kTopBit;
      ++exponent;
    }
    return Pack(negative, exponent, significand);
  }

  static SoftExtended Add(SoftExtended a, SoftExtended b) {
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
    // The smaller, aligned to the larger, in two words: the bits level with the larger's
    // significand, and the 64 below them, the lowest of which also stands for any further out.
    const int distance = a.exponent_ - b.exponent_;
    std::uint64_t smallHigh = 0, smallLow = 0;
    if (distance == 0) {
      smallHigh = b.significand_;
    } else if (distance < 64) {
      smallHigh = b.significand_ >> distance;
      smallLow = b.significand_ << (64 - distance);
    } else if (distance == 64) {
      smallLow = b.significand_;
    } else if (distance < 128) {
      smallLow =
          (b.significand_ >> (distance - 64)) | ((b.significand_ << (128 - distance)) != 0 ? 1 : 0);
    } else {
      smallLow = 1;
    }
    int exponent = a.exponent_;
    if (a.negative_ == b.negative_) {
      std::uint64_t high = a.significand_ + smallHigh;
      std::uint64_t low = smallLow;
      if (high < smallHigh) {  // carried out of the top: shift the carry in, keep what falls out
        low = (high << 63) | (low >> 1) | (low & 1);
        high = (high >> 1) | kTopBit;
        ++exponent;
      }
      return Rounded(a.negative_, exponent, high, low);
    }
    std::uint64_t high = a.significand_ - smallHigh - (smallLow != 0 ? 1 : 0);
    std::uint64_t low = 0 - smallLow;
    if (high == 0) {
      if (low == 0) return SoftExtended();  // x - x is +0
      high = low;
      low = 0;
      exponent -= 64;
    }
    const int shift = std::countl_zero(high);
    if (shift != 0) {
      high = (high << shift) | (low >> (64 - shift));
      low <<= shift;
      exponent -= shift;
    }
    return Rounded(a.negative_, exponent, high, low);
  }

  static int Compare(SoftExtended a, SoftExtended b) {
    if (a.IsZero() && b.IsZero()) return 0;
    if (a.negative_ != b.negative_) return a.negative_ ? -1 : 1;
    int magnitude = 0;
    if (a.IsZero() != b.IsZero()) {
      magnitude = a.IsZero() ? -1 : 1;
    } else if (a.exponent_ != b.exponent_) {
      magnitude = a.exponent_ < b.exponent_ ? -1 : 1;
    } else if (a.significand_ != b.significand_) {
      magnitude = a.significand_ < b.significand_ ? -1 : 1;
    }
    return a.negative_ ? -magnitude : magnitude;
  }

  // What lies beyond a double's normal range: subnormal, zero or infinite.
  double OutsideDoubleRange(std::uint64_t top, int biased) const;

  constexpr bool IsZero() const {
    return significand_ == 0;
  }

  bool negative_ = false;
  int exponent_ = 0;               // biased; the value is significand * 2^(exponent - bias - 63)
  std::uint64_t significand_ = 0;  // leading bit set, or 0 for zero
};
