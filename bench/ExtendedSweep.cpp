// The software extended type against the x87 unit on tens of millions of operations: sums,
// differences, products (also by whole numbers), the forward move's step, exact products and
// sums, and comparisons of random operands weighted toward ties, carries, cancellation and zeros,
// and conversions; then the sine and cosine of headings spread evenly over the 32-bit range,
// counting how many the fixed-point way settles. Prints the counts; exits 1 on any difference.
// Usage: extended_sweep [PAIRS [HEADINGS]]   (defaults 10,000,000 pairs, about 99,000,000
// operations, and 10,000,000 headings; 4294967296 headings are every one a run can form)
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "ExtendedTrig.h"
#include "SoftTrig.h"
#include "TwoExtended.h"
#include "support/ExtendedOperands.h"

int main(int argc, char** argv) {
  const long pairs = argc > 1 ? std::atol(argv[1]) : 10000000;
  OperandSource operands(2026);
  long operations = 0, wrong = 0;
  auto count = [&](bool same) {
    ++operations;
    wrong += !same;
  };
  for (long i = 0; i < pairs; ++i) {
    const ExtendedPair a = operands.Next();
    const ExtendedPair b = operands.Next(&a);
    count(SameBits(a.Hardware + b.Hardware, a.Software + b.Software));
    count(SameBits(a.Hardware - b.Hardware, a.Software - b.Software));
    count(SameBits(a.Hardware * b.Hardware, a.Software * b.Software));
    const auto whole = static_cast<std::int32_t>(operands.Bits() >> (operands.Bits() % 64));
    count(SameBits(a.Hardware * whole, a.Software * whole));
    // The forward move's step, with a and b brought below 1 as a sine or cosine is.
    const ExtendedPair trig = (a.Software.SignAndExponent() & 0x7FFF) < 16383 ? a : b;
    if ((trig.Software.SignAndExponent() & 0x7FFF) < 16383) {
      const auto offset = static_cast<std::int32_t>(operands.Bits() >> (operands.Bits() % 64));
      count(static_cast<std::int64_t>(trig.Hardware * whole + static_cast<long double>(offset)) ==
            SoftExtended::TruncatedMultiplyAdd(trig.Software, whole, offset));
    }
    const auto hardwareProduct = TwoProduct(a.Hardware, b.Hardware);
    const auto softwareProduct = TwoProduct(a.Software, b.Software);
    count(SameBits(hardwareProduct.Hi, softwareProduct.Hi) &&
          SameBits(hardwareProduct.Lo, softwareProduct.Lo));
    const auto hardwareSum = TwoSum(a.Hardware, b.Hardware);
    const auto softwareSum = TwoSum(a.Software, b.Software);
    count(SameBits(hardwareSum.Hi, softwareSum.Hi) && SameBits(hardwareSum.Lo, softwareSum.Lo));
    const auto hardwareFastSum = FastTwoSum(a.Hardware, b.Hardware);
    const auto softwareFastSum = FastTwoSum(a.Software, b.Software);
    count(SameBits(hardwareFastSum.Hi, softwareFastSum.Hi) &&
          SameBits(hardwareFastSum.Lo, softwareFastSum.Lo));
    count((a.Hardware < b.Hardware) == (a.Software < b.Software));
    const double hardware = static_cast<double>(a.Hardware);
    const double software = static_cast<double>(a.Software);
    count(hardware == software || (hardware != hardware && software != software));
  }
  std::printf("%ld operations on %ld operand pairs: %ld differ from the hardware\n", operations,
              pairs, wrong);

  // Heading i of n is INT32_MIN + floor(i * 2^32 / n); at most 2^32 of them.
  constexpr std::int64_t kAllHeadings = std::int64_t{1} << 32;
  const std::int64_t headings =
      std::min<std::int64_t>(argc > 2 ? std::atoll(argv[2]) : 10000000, kAllHeadings);
  constexpr long double kDegreesToRadians = 0x8efa351294e9c8afp-69L;
  std::int64_t byFixedPoint = 0, trigWrong = 0;
  for (std::int64_t i = 0; i < headings; ++i) {
    const auto heading =
        static_cast<std::int32_t>(static_cast<std::uint32_t>((static_cast<std::uint64_t>(i) << 32) /
                                                             static_cast<std::uint64_t>(headings)) ^
                                  0x80000000u);
    const double angle = static_cast<double>(heading * kDegreesToRadians);
    const auto hardware = SineCosineOf<long double>(angle);
    const auto software = SineCosineOf<SoftExtended>(angle);
    SoftExtended sine, cosine;
    byFixedPoint += SoftSineCosine(angle, sine, cosine) ? 1 : 0;
    if (!SameBits(hardware.Sine, software.Sine) || !SameBits(hardware.Cosine, software.Cosine)) {
      if (trigWrong++ < 10) std::printf("  differs: heading %d\n", heading);
    }
  }
  std::printf(
      "sine and cosine of %lld headings (%lld by fixed point): %lld differ from the hardware\n",
      static_cast<long long>(headings), static_cast<long long>(byFixedPoint),
      static_cast<long long>(trigWrong));
  return wrong == 0 && trigWrong == 0 ? 0 : 1;
}
