/*
 * Checks TextToInt32 against a table that pairs each text with the number it must give, or with an
 * empty optional where the text must be refused. One parameterised test runs once for each row.
 */
#include "IntegerText.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
  const char* text;
  std::optional<std::int32_t> value;
};

class IntegerTextTable : public testing::TestWithParam<TextCase> {};

TEST_P(IntegerTextTable, ConvertsLikeTheMoveLimitField) {
  EXPECT_EQ(TextToInt32(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Hexadecimal texts fill all 32 bits, so "0XFFFFFFFF" is -1, while the ninth digit of "$100000000"
// is refused. Decimal texts keep to the signed range. A leading space passes; a tab or a trailing
// space does not.
INSTANTIATE_TEST_SUITE_P(
    Texts, IntegerTextTable,
    testing::Values(TextCase{"1000000", 1000000}, TextCase{" 25", 25}, TextCase{"25 ", {}},
                    TextCase{"\t25", {}}, TextCase{"+25", 25}, TextCase{"-7", -7},
                    TextCase{"007", 7}, TextCase{"$10", 16}, TextCase{"x1f", 31},
                    TextCase{"X1F", 31}, TextCase{"0x10", 16}, TextCase{"0XFFFFFFFF", -1},
                    TextCase{"$80000000", -2147483648}, TextCase{"$100000000", {}},
                    TextCase{"-$10", {}}, TextCase{"$", {}}, TextCase{"0x", {}}, TextCase{"", {}},
                    TextCase{"-", {}}, TextCase{"+", {}}, TextCase{"1.5", {}}, TextCase{"1,5", {}},
                    TextCase{"2147483647", 2147483647}, TextCase{"-2147483648", -2147483648},
                    TextCase{"2147483648", {}}, TextCase{"-2147483649", {}},
                    TextCase{"00000000000000000001", 1}, TextCase{"12a", {}}));

}  // namespace
