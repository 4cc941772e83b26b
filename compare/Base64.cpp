/*
 * Turns bytes into padded Base64 text and back, passing three bytes or four characters at a time
 * through a 24-bit group, first byte highest.
 */
#include "Base64.h"

#include <cstdint>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int ValueOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::string EncodeBase64(const std::vector<unsigned char>& bytes) {
  std::string text;
  // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t at = 0; at < bytes.size(); at += 3) {
    const std::size_t left = bytes.size() - at;
    std::uint32_t group = bytes[at] << 16;
    if (left > 1) group |= bytes[at + 1] << 8;
    if (left > 2) group |= bytes[at + 2];
    text += kAlphabet[group >> 18 & 63];
    text += kAlphabet[group >> 12 & 63];
    // '=' stands in for missing bytes: the single byte 77 becomes "TQ==".
    text += left > 1 ? kAlphabet[group >> 6 & 63] : '=';
    text += left > 2 ? kAlphabet[group & 63] : '=';
  }
  return text;
}

std::optional<std::vector<unsigned char>> DecodeBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::vector<unsigned char> bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t at = 0; at < text.size(); at += 4) {
    const bool last = at + 4 == text.size();
    // Padding counts only in the last four characters; an '=' earlier reaches ValueOf, which gives
    // -1, and the text is refused.
    const int padding = last ? (text[at + 3] == '=') + (text[at + 2] == '=') : 0;
    // Refuses a lone '=' in third place, as in "TQ=A".
    if (padding == 1 && text[at + 2] == '=') return std::nullopt;
    std::uint32_t group = 0;
    for (int i = 0; i < 4 - padding; ++i) {
      const int value = ValueOf(text[at + i]);
      if (value < 0) return std::nullopt;
      group = group << 6 | static_cast<std::uint32_t>(value);
    }
    // Fills the group up to 24 bits: "TQ==" gives 19 * 64 + 16 = 1232, shifted by 12 to 0x4D0000,
    // whose top byte is 77.
    group <<= 6 * padding;
    bytes.push_back(group >> 16 & 0xFF);
    if (padding < 2) bytes.push_back(group >> 8 & 0xFF);
    if (padding < 1) bytes.push_back(group & 0xFF);
  }
  return bytes;
}
