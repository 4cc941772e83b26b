// The move-limit field's rules that need no widget: which typed characters it takes and how a
// step changes its value.
#pragma once

#include <cstdint>

// Digits, signs and the locale's decimal separator are taken, and so is every character whose
// code, as a signed 8-bit number, is below that of "2", except carriage return: control
// characters, the space, codes 33 to 47 and every code from 128 up. Letters and the codes 58
// to 64, 91 to 96 and 123 to 127 are refused. Characters beyond 8 bits are taken, as the
// bytes of their encoding all lie above 127.
bool IsAcceptedCharacter(char32_t character, char32_t decimalSeparator);

// The value after a step up (+1) or down (-1); it stops at the ends of the 32-bit range.
std::int32_t SteppedValue(std::int32_t value, int step);
