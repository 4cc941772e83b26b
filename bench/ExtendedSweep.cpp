// The software extended type against the x87 unit on tens of millions of operations: sums,
// differences, products (also by whole numbers), the forward move's step, exact products and
// sums, and comparisons of random operands weighted toward ties, carries, cancellation and zeros,
// and conversions. Prints the counts; exits 1 on any difference.
// Usage: extended_sweep [PAIRS]   (default 10,000,000 pairs: about 99,000,000 operations)
#include <cstdio>
#include <cstdlib>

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
  return wrong == 0 ? 0 : 1;
}
