// The turtle's sine and cosine are correctly rounded to extended precision: checked against
// __float128 on a sample of the angles a run can form (bench/trig-sweep checks all of them).
#include "ExtendedTrig.h"

#include <gtest/gtest.h>

#include <random>

#include "support/TrigOracle.h"

namespace {

constexpr long double kDegreesToRadians = 0x8efa351294e9c8afp-69L;  // 0.01745329251994329577

struct SweepCounts {
  long Tested = 0;
  long Wrong = 0;
  long NearTies = 0;
};

void Check(std::int64_t heading, SweepCounts& counts) {
  const HeadingCheck check = CheckHeading(static_cast<std::int32_t>(heading));
  ++counts.Tested;
  if (check.NearTie) {
    ++counts.NearTies;
  } else if (!check.CorrectlyRounded && counts.Wrong++ < 5) {
    ADD_FAILURE() << "heading " << heading;
  }
}

TEST(ExtendedTrig, CorrectlyRoundedOnASampleOfHeadings) {
  SweepCounts counts;
  for (std::int64_t h = -20000; h <= 20000; ++h) Check(h, counts);
  std::mt19937 random(42);
  for (int i = 0; i < 100000; ++i) Check(static_cast<std::int32_t>(random()), counts);
  // Multiples of 90 land next to multiples of pi/2, where the reduction must keep its accuracy.
  for (std::int64_t m = -(std::int64_t{1} << 31) / 90; m <= (std::int64_t{1} << 31) / 90;
       m += 4999) {
    for (const int step : {-1, 0, 1}) Check(m * 90 + step, counts);
  }
  EXPECT_EQ(counts.Wrong, 0);
  EXPECT_GT(counts.Tested, 150000);
  EXPECT_LT(counts.NearTies, 3);
}

TEST(ExtendedTrig, WorkedExamplesOfTheMove) {
  // "ri 30": the angle just beyond pi/3 has a cosine just under 0.5.
  const double angle = static_cast<double>(-60 * kDegreesToRadians);
  EXPECT_LT(SineCosineOf<long double>(angle).Cosine, 0.5L);
  // Heading 360 ("ri 90" five times from -90): a tiny negative sine and a cosine that rounds
  // to exactly 1.
  const auto full = SineCosineOf<long double>(static_cast<double>(360 * kDegreesToRadians));
  EXPECT_LT(full.Sine, 0.0L);
  EXPECT_GT(full.Sine, -1e-15L);
  EXPECT_EQ(full.Cosine, 1.0L);
}

}  // namespace
