#include "CheckText.h"

#include <cctype>

std::string Shortened(const std::string& text) {
  constexpr std::size_t kLongest = 24;
  if (text.size() <= kLongest) return text;
  std::size_t cut = kLongest;
  // Back to the first byte of the character the cut would fall into.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut) + "...";
}

std::string LeadingLetters(const std::string& text) {
  std::string letters;
  for (const char c : text) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    letters += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return letters;
}

std::string NumberAfterLetters(const std::string& text) {
  std::size_t at = 0;
  while (at < text.size() && std::isalpha(static_cast<unsigned char>(text[at]))) ++at;
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '(')) ++at;
  std::string number;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) number += text[at++];
  const std::size_t digits = at;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
    number += text[at++];
  }
  return at == digits ? "" : number;
}

bool LooksLikeNumber(const std::string& text) {
  if (text.empty()) return false;
  const auto first = static_cast<unsigned char>(text[0]);
  return std::isdigit(first) || ((first == '-' || first == '+') && text.size() > 1 &&
                                 std::isdigit(static_cast<unsigned char>(text[1])));
}
