// Extended precision in software: a sign, a 15-bit exponent and a 64-bit significand, rounded
// to nearest with ties to even after every operation, exactly as the x87 unit computes with its
// precision set to 64 bits. For processors without that format, so that the forward move gives
// the same bits, and so the same pictures, everywhere. Only what the run needs: conversions from
// whole numbers, doubles and (exactly representable) long double constants, addition,
// subtraction, multiplication, rounding to double, truncation toward zero and comparisons.
// Values stay far from overflow and from the smallest normal numbers; a result beyond the
// exponent range becomes infinite, one below it zero.
#pragma once

#include <cstdint>

class SoftExtended {
 public:
  SoftExtended() = default;
  SoftExtended(int value);     // NOLINT: converts as the hardware type does
  SoftExtended(double value);  // NOLINT
  // Exact for constants with at most 64 significant bits, whatever the host's long double.
  SoftExtended(long double value);  // NOLINT

  explicit operator double() const;
  explicit operator std::int64_t() const;  // toward zero; |value| < 2^63

  SoftExtended operator-() const {
    SoftExtended result = *this;
    result.negative_ = !negative_;
    return result;
  }
  friend SoftExtended operator+(SoftExtended a, SoftExtended b) { return Add(a, b); }
  friend SoftExtended operator-(SoftExtended a, SoftExtended b) { return Add(a, -b); }
  friend SoftExtended operator*(SoftExtended a, SoftExtended b);

  friend bool operator==(SoftExtended a, SoftExtended b) { return Compare(a, b) == 0; }
  friend bool operator!=(SoftExtended a, SoftExtended b) { return Compare(a, b) != 0; }
  friend bool operator<(SoftExtended a, SoftExtended b) { return Compare(a, b) < 0; }
  friend bool operator>(SoftExtended a, SoftExtended b) { return Compare(a, b) > 0; }
  friend bool operator<=(SoftExtended a, SoftExtended b) { return Compare(a, b) <= 0; }
  friend bool operator>=(SoftExtended a, SoftExtended b) { return Compare(a, b) >= 0; }

  // The x87 layout: significand, then sign and biased exponent; for comparing with hardware.
  std::uint64_t Significand() const { return significand_; }
  std::uint16_t SignAndExponent() const;
  static SoftExtended FromBits(std::uint64_t significand, std::uint16_t signAndExponent);

 private:
  static constexpr int kBias = 16383;
  static constexpr int kMaxExponent = 32767;

  static SoftExtended Add(SoftExtended a, SoftExtended b);
  static int Compare(SoftExtended a, SoftExtended b);
  // The value (-1)^negative * bits * 2^(scale), bits with its leading one at bit 127 or below,
  // rounded to 64 bits.
  static SoftExtended Round(bool negative, unsigned __int128 bits, int scale);

  bool IsZero() const { return significand_ == 0; }

  bool negative_ = false;
  int exponent_ = 0;               // biased; the value is significand * 2^(exponent - bias - 63)
  std::uint64_t significand_ = 0;  // leading bit set, or 0 for zero
};
