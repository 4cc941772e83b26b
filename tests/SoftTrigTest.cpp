// The software type's fixed-point sine and cosine give the bits of the extended formula, declining
// only where they promise to: at the edges of its range, next to multiples of pi/2 and next to
// midpoints between two extended values.
#include "SoftTrig.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>

#include "ExtendedTrig.h"

namespace {

constexpr SoftExtended kDegreesToRadians = SoftExtended(0x8efa351294e9c8afp-69L);

double AngleOf(std::int32_t heading) {
  return static_cast<double>(SoftExtended(heading) * kDegreesToRadians);
}

bool SameBits(SoftExtended a, SoftExtended b) {
  return a.Significand() == b.Significand() && a.SignAndExponent() == b.SignAndExponent();
}

// SineCosineOf, whichever way it took, against the formula alone.
void ExpectAsTheFormula(double angle) {
  const auto result = SineCosineOf<SoftExtended>(angle);
  const auto formula = extended_trig::SineCosineByFormula<SoftExtended>(angle);
  EXPECT_TRUE(SameBits(result.Sine, formula.Sine)) << "sine of " << angle;
  EXPECT_TRUE(SameBits(result.Cosine, formula.Cosine)) << "cosine of " << angle;
}

bool TakesFixedPoint(double angle) {
  SoftExtended sine, cosine;
  return SoftSineCosine(angle, sine, cosine);
}

TEST(SoftTrig, DeclinesWhereItCannotBeSure) {
  const double declined[] = {
      0.0, -0.0, std::numeric_limits<double>::denorm_min(),
      0x1.fffffffffffffp-21,  // below 2^-20
      0x1p26, -0x1.8p30,      // from 2^26 on
      std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
      // within 2^-20 of a multiple of pi/2: a right angle, a full turn, and far out
      AngleOf(90), AngleOf(-270), AngleOf(360), AngleOf(2147483610), AngleOf(-2147483610),
      // a sine or cosine next to a midpoint
      AngleOf(22326), AngleOf(-45889), AngleOf(84421), AngleOf(2147476737)};
  for (const double angle : declined) EXPECT_FALSE(TakesFixedPoint(angle)) << angle;
  // The formula then settles them.
  for (const std::int32_t heading : {90, 360, 2147483610, 22326, -45889, 84421, 2147476737}) {
    ExpectAsTheFormula(AngleOf(heading));
  }
}

TEST(SoftTrig, GivesTheFormulasBitsAtTheEdgesOfItsSteps) {
  const double angles[] = {
      0x1.0000000000001p-20, -0x1.0000000000001p-20, 0x1.8p-19, 1e-3, 1.0 / 128, 3.0 / 128, 0.5,
      // the reduced angle next to pi/4, where the nearest multiple of pi/2 changes
      AngleOf(45), AngleOf(-45), AngleOf(135), AngleOf(225), AngleOf(315), AngleOf(2147483565),
      // the reduced angle next to (j + 1/2)/64, where the table point changes
      0.5 / 64, 1.5 / 64, 49.5 / 64, -(49.5 / 64), 1.5707963267948966 + 10.5 / 64,
      // far out and of both signs
      0x1.fffffffffffffp25, -0x1.fffffffffffffp25, AngleOf(2147483647), AngleOf(-2147483647 - 1),
      AngleOf(1), AngleOf(-1), AngleOf(91), AngleOf(-89), AngleOf(30), AngleOf(-60)};
  for (const double angle : angles) {
    EXPECT_TRUE(TakesFixedPoint(angle)) << angle;
    ExpectAsTheFormula(angle);
  }
}

TEST(SoftTrig, TakesNearlyEveryHeadingAndGivesTheFormulasBits) {
  std::mt19937 random(16);
  int taken = 0, headings = 0;
  for (int i = 0; i < 20000; ++i) {
    const auto heading = static_cast<std::int32_t>(random());
    if (heading % 90 == 0) continue;  // next to a multiple of pi/2: the formula's
    const double angle = AngleOf(heading);
    ++headings;
    taken += TakesFixedPoint(angle) ? 1 : 0;
    ExpectAsTheFormula(angle);
  }
  // About one heading in 20,000 lies next to a midpoint.
  EXPECT_GE(taken, headings - 10);
}

}  // namespace
