// The move-limit field's reading of its text: leading spaces, then either a decimal number
// with an optional sign within the signed 32-bit range, or one of the prefixes "$", "x", "X",
// "0x", "0X" and up to 32 bits of hexadecimal digits (taken in two's complement).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The value, or nothing when the text has neither form.
std::optional<std::int32_t> TextToInt32(std::string_view text);
