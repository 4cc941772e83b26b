// The software extended type against the x87 unit, bit for bit: every operation the forward
// move and its sine and cosine use, on random operands weighted toward ties, carries,
// cancellation and zeros (bench/extended-sweep runs tens of millions).
#include "SoftExtended.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "ExtendedTrig.h"
#include "support/ExtendedOperands.h"

namespace {

struct Mismatches {
  long Operations = 0;
  long Wrong = 0;
};

void Expect(bool same, Mismatches& counts, const char* what) {
  ++counts.Operations;
  if (!same && counts.Wrong++ < 5) ADD_FAILURE() << what;
}

TEST(SoftExtended, ArithmeticAgreesWithTheHardwareBitForBit) {
  OperandSource operands(1);
  Mismatches counts;
  for (int i = 0; i < 300000; ++i) {
    const ExtendedPair a = operands.Next();
    const ExtendedPair b = operands.Next(&a);
    Expect(SameBits(a.Hardware + b.Hardware, a.Software + b.Software), counts, "+");
    Expect(SameBits(a.Hardware - b.Hardware, a.Software - b.Software), counts, "-");
    Expect(SameBits(a.Hardware * b.Hardware, a.Software * b.Software), counts, "*");
    const auto whole = static_cast<std::int32_t>(operands.Bits() >> (operands.Bits() % 64));
    Expect(SameBits(a.Hardware * whole, a.Software * whole), counts, "* whole number");
    // The software type's exact product against Dekker's, carried out by the hardware.
    const auto hardwareProduct = TwoProduct(a.Hardware, b.Hardware);
    const auto softwareProduct = TwoProduct(a.Software, b.Software);
    Expect(SameBits(hardwareProduct.Hi, softwareProduct.Hi) &&
               SameBits(hardwareProduct.Lo, softwareProduct.Lo),
           counts, "exact product");
    const auto hardwareSum = TwoSum(a.Hardware, b.Hardware);
    const auto softwareSum = TwoSum(a.Software, b.Software);
    Expect(SameBits(hardwareSum.Hi, softwareSum.Hi) && SameBits(hardwareSum.Lo, softwareSum.Lo),
           counts, "exact sum");
    // Also where a is the smaller, and the short form is not exact.
    const auto hardwareFastSum = FastTwoSum(a.Hardware, b.Hardware);
    const auto softwareFastSum = FastTwoSum(a.Software, b.Software);
    Expect(SameBits(hardwareFastSum.Hi, softwareFastSum.Hi) &&
               SameBits(hardwareFastSum.Lo, softwareFastSum.Lo),
           counts, "short exact sum");
    Expect((a.Hardware < b.Hardware) == (a.Software < b.Software), counts, "<");
    Expect((a.Hardware == b.Hardware) == (a.Software == b.Software), counts, "==");
  }
  EXPECT_EQ(counts.Wrong, 0) << "of " << counts.Operations;
}

TEST(SoftExtended, ConversionsAgreeWithTheHardware) {
  OperandSource operands(2);
  Mismatches counts;
  for (int i = 0; i < 200000; ++i) {
    const auto whole = static_cast<int>(operands.Bits());
    Expect(SameBits(static_cast<long double>(whole), SoftExtended(whole)), counts, "int");
    double real;
    std::uint64_t bits = operands.Bits();
    bits = (bits & ~(std::uint64_t{0x7FF} << 52)) | (std::uint64_t(900 + bits % 250) << 52);
    std::memcpy(&real, &bits, sizeof real);
    Expect(SameBits(static_cast<long double>(real), SoftExtended(real)), counts, "from double");
    const ExtendedPair a = operands.Next();
    const double hardwareDouble = static_cast<double>(a.Hardware);
    const double softwareDouble = static_cast<double>(a.Software);
    Expect(std::memcmp(&hardwareDouble, &softwareDouble, sizeof(double)) == 0, counts, "to double");
    // Truncation, where the value fits.
    const long double position = a.Hardware * 0x1p-16300L;
    if (position > -0x1p62L && position < 0x1p62L) {
      Expect(static_cast<std::int64_t>(position) ==
                 static_cast<std::int64_t>(a.Software * SoftExtended(0x1p-16300L)),
             counts, "truncation");
    }
    Expect(SameBits(static_cast<long double>(0x8efa351294e9c8afp-69L),
                    SoftExtended(0x8efa351294e9c8afp-69L)),
           counts, "constant");
  }
  EXPECT_EQ(counts.Wrong, 0) << "of " << counts.Operations;
}

// The forward move's step taken at once: sines and cosines of every size, and products that
// land a hair on either side of a whole number, where the sum's rounding decides the pixel.
TEST(SoftExtended, MoveStepAgreesWithTheHardware) {
  OperandSource operands(4);
  Mismatches counts;
  // 1 less a tiny product: up to half of 1's last place below it, the sum rounds up to 1.
  struct Case {
    long double Trig;
    std::int32_t Whole, Offset;
  };
  for (const Case& c : {Case{-0x1p-65L, 1, 1}, Case{-0x1.0000000000000002p-65L, 1, 1},
                        Case{-0x1p-66L, 1, 1}, Case{-0x1p-64L, 1, 1}, Case{0x1p-65L, -1, 3},
                        Case{0x1p-66L, 3, -1}, Case{-0x1p-62L, 1, 1}}) {
    const std::int64_t hardware = static_cast<std::int64_t>(c.Trig * c.Whole + c.Offset);
    Expect(hardware == SoftExtended::TruncatedMultiplyAdd(SoftExtended(c.Trig), c.Whole, c.Offset),
           counts, "move step near 1");
  }
  for (int i = 0; i < 300000; ++i) {
    const auto whole = static_cast<std::int32_t>(operands.Bits() >> (operands.Bits() % 64));
    ExtendedPair a = operands.Next();
    if (i % 2 == 0) {
      // A product close to a whole number: a near target / whole, a few last places off.
      const auto span = static_cast<std::uint64_t>(std::abs(static_cast<std::int64_t>(whole)));
      const auto target = static_cast<long double>(operands.Bits() % (span + 1));
      const long double trig = whole == 0 ? 0.5L : (operands.Bits() % 2 ? target : -target) / whole;
      std::uint64_t significand;
      std::uint16_t signAndExponent;
      BitsOf(trig, significand, signAndExponent);
      const std::uint64_t nudged = significand + operands.Bits() % 9 - 4;
      if (significand != 0 && (nudged >> 63) != 0) significand = nudged;
      a = FromBits(significand, signAndExponent);
    } else if ((a.Software.SignAndExponent() & 0x7FFF) >= 16383) {
      // Into (-1, 1): 2^-300 to 1 in size.
      a = FromBits(a.Software.Significand(),
                   static_cast<std::uint16_t>(a.Software.SignAndExponent() - 101));
    }
    std::int32_t offset = static_cast<std::int32_t>(operands.Bits() >> (operands.Bits() % 64));
    if (i % 3 == 0) offset = static_cast<std::int32_t>(operands.Bits() % 5) - 2;
    const std::int64_t hardware =
        static_cast<std::int64_t>(a.Hardware * whole + static_cast<long double>(offset));
    Expect(hardware == SoftExtended::TruncatedMultiplyAdd(a.Software, whole, offset), counts,
           "move step");
  }
  EXPECT_EQ(counts.Wrong, 0) << "of " << counts.Operations;
}

// The sine and cosine carried out in the software type give the hardware's bits.
TEST(SoftExtended, SineAndCosineAgreeWithTheHardware) {
  constexpr long double kDegreesToRadians = 0x8efa351294e9c8afp-69L;
  OperandSource random(3);
  long compared = 0;
  for (int i = 0; i < 40000; ++i) {
    const auto heading = static_cast<std::int32_t>(i < 20000 ? i * 90 - 900000 + i % 3 - 1
                                                             : static_cast<int>(random.Bits()));
    const double angle = static_cast<double>(heading * kDegreesToRadians);
    const double softAngle =
        static_cast<double>(SoftExtended(heading) * SoftExtended(kDegreesToRadians));
    ASSERT_EQ(angle, softAngle) << heading;
    const auto hardware = SineCosineOf<long double>(angle);
    const auto software = SineCosineOf<SoftExtended>(angle);
    ASSERT_TRUE(SameBits(hardware.Sine, software.Sine)) << heading;
    ASSERT_TRUE(SameBits(hardware.Cosine, software.Cosine)) << heading;
    ++compared;
  }
  EXPECT_EQ(compared, 40000);
}

}  // namespace
