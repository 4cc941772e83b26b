// What a slip on the Czech keyboard puts into a program, and sums written where a number
// belongs. On that keyboard "(" and ")" share a key (")" without Shift), with "ú", "ů", "§",
// "¨", "´" and "ˇ" beside it and "/", "%" and "=" on the top row's keys with Shift, so those
// land in a bracket's place; and the number row gives
// + ě š č ř ž ý á í é without Shift, so "ěé" was meant as 20.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Whether a character lies on a key beside the brackets' key or on the top row near it.
bool IsBesideBracketKey(char32_t codePoint);

// The digits that the letters at the start of text stand for, typed without Shift ("ěé..."
// gives "20"), with how many bytes they take; nullopt where text does not begin with one.
struct UnshiftedDigits {
  std::string Digits;
  std::size_t Length;
};
std::optional<UnshiftedDigits> DigitsTypedWithoutShift(const std::string& text);

// The value of a sum of whole numbers with + - * / ("720/8"), by the usual order of operations,
// a division rounded to the nearest whole number; nullopt where it is not such a sum, a
// division is by 0 or the value leaves 32 bits.
std::optional<std::int64_t> Calculated(const std::string& expression);
