/*
 * Recognises characters typed in a bracket's place, reads accented number-row letters back as
 * digits, and works out a sum written as text. The three functions share no state; a result that
 * cannot be had is false or nullopt. Letters are decoded one UTF-8 character at a time, while a
 * sum is split into numbers and operators first and evaluated afterwards.
 */
#include "KeyboardSlips.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "LookAlikeCharacters.h"

bool IsBesideBracketKey(char32_t codePoint) {
  return codePoint == 0x00FA || codePoint == 0x016F || codePoint == 0x00A7 || codePoint == 0x00A8 ||
         codePoint == 0x00B4 || codePoint == 0x02C7 ||  // ú ů § ¨ ´ ˇ
         codePoint == '/' || codePoint == '%' || codePoint == '=';
}

std::optional<UnshiftedDigits> DigitsTypedWithoutShift(const std::string& text) {
  // The number row's keys 2 to 0; 1 gives "+", which is a sign.
  static constexpr char32_t kRow[] = {0x011B, 0x0161, 0x010D, 0x0159, 0x017E,
                                      0x00FD, 0x00E1, 0x00ED, 0x00E9};  // ě š č ř ž ý á í é
  // Length is also the read position, counted in bytes: "ěé" ends with Digits "20" and Length 4.
  UnshiftedDigits digits{"", 0};
  while (const auto character = DecodeUtf8(text, digits.Length)) {
    int digit = -1;
    for (int i = 0; i < 9; ++i) {
      // Index 0 stands for 2, and index 8 wraps round to 0 through the remainder.
      if (kRow[i] == character->CodePoint) digit = (i + 2) % 10;
    }
    if (digit < 0) break;
    digits.Digits += static_cast<char>('0' + digit);
    digits.Length += character->Length;
  }
  if (digits.Digits.empty()) return std::nullopt;
  return digits;
}

std::optional<std::int64_t> Calculated(const std::string& expression) {
  std::vector<std::int64_t> numbers;
  std::vector<char> operators;
  for (std::size_t at = 0; at < expression.size();) {
    if (!std::isdigit(static_cast<unsigned char>(expression[at]))) return std::nullopt;
    std::int64_t number = 0;
    while (at < expression.size() && std::isdigit(static_cast<unsigned char>(expression[at]))) {
      number = number * 10 + (expression[at++] - '0');
      // Checked after each digit, so the multiplication cannot overflow; 2147483648 itself passes,
      // as "0-2147483648" is in range.
      if (number > (std::int64_t{1} << 31)) return std::nullopt;
    }
    numbers.push_back(number);
    if (at == expression.size()) break;
    const char op = expression[at++];
    if (op != '+' && op != '-' && op != '*' && op != '/') return std::nullopt;
    if (at == expression.size()) return std::nullopt;
    operators.push_back(op);
  }
  if (operators.empty()) return std::nullopt;
  // Products and quotients first, then sums, from the left.
  std::vector<double> terms{static_cast<double>(numbers[0])};
  // signs[i] belongs to terms[i]: "2+6/4" gives the terms 2 and 1.5, and only their total, 3.5, is
  // rounded, to 4.
  std::vector<char> signs{'+'};
  for (std::size_t i = 0; i < operators.size(); ++i) {
    const double next = static_cast<double>(numbers[i + 1]);
    if (operators[i] == '*') {
      terms.back() *= next;
    } else if (operators[i] == '/') {
      if (next == 0) return std::nullopt;
      terms.back() /= next;
    } else {
      terms.push_back(next);
      signs.push_back(operators[i]);
    }
  }
  double value = 0;
  for (std::size_t i = 0; i < terms.size(); ++i) value += signs[i] == '+' ? terms[i] : -terms[i];
  // Written as a negated test so that NaN, which infinities from very long products can give, is
  // refused too.
  if (!(value < 2147483647.5 && value > -2147483648.5)) return std::nullopt;
  return std::llround(value);
}
