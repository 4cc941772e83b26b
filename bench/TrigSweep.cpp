// The full check of the turtle's sine and cosine against __float128: every heading in
// +-200,000, ten million random headings over the whole 32-bit range, and a million multiples
// of 90 spread over it with their neighbours. Reports, for each kind, the angles tested, those
// not correctly rounded, the near-ties that quadruple precision cannot decide, and how many the
// C library's sincosl gets wrong.
// Usage: trig_sweep [RANDOM_COUNT]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "ExtendedTrig.h"
#include "support/TrigOracle.h"

namespace {

struct Counts {
  long Tested = 0;
  long Wrong = 0;
  long NearTies = 0;
  long LibraryDiffers = 0;
};

void Check(std::int32_t heading, Counts& counts) {
  const HeadingCheck check = CheckHeading(heading);
  ++counts.Tested;
  if (check.NearTie) {
    ++counts.NearTies;
    return;
  }
  if (!check.CorrectlyRounded && counts.Wrong++ < 10) {
    std::printf("  not correctly rounded: heading %d\n", heading);
  }
  counts.LibraryDiffers += !check.LibraryCorrect;
}

void Report(const char* kind, const Counts& counts) {
  std::printf("%-40s tested %9ld  not correctly rounded %ld  near-ties %ld  sincosl wrong %ld\n",
              kind, counts.Tested, counts.Wrong, counts.NearTies, counts.LibraryDiffers);
}

}  // namespace

int main(int argc, char** argv) {
  const long randomCount = argc > 1 ? std::atol(argv[1]) : 10000000;
  Counts near;
  for (std::int32_t h = -200000; h <= 200000; ++h) Check(h, near);
  Report("every heading in +-200,000", near);

  Counts random;
  std::mt19937 generator(2026);
  for (long i = 0; i < randomCount; ++i) Check(static_cast<std::int32_t>(generator()), random);
  Report("random headings over 32 bits", random);

  // 2^31 / 90 multiples each way: every 47th, so about a million, and both neighbours.
  Counts multiples;
  const std::int64_t most = (std::int64_t{1} << 31) / 90;
  for (std::int64_t m = -most; m <= most; m += 47) {
    for (const int step : {-1, 0, 1}) {
      const std::int64_t h = m * 90 + step;
      if (h >= INT32_MIN && h <= INT32_MAX) Check(static_cast<std::int32_t>(h), multiples);
    }
  }
  Report("multiples of 90 and their neighbours", multiples);
  return near.Wrong + random.Wrong + multiples.Wrong == 0 ? 0 : 1;
}
