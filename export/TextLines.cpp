#include "TextLines.h"

#include <optional>

#include "Utf8.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The code point that starts at text[at], and how many bytes it takes; a byte that starts no
// well-formed sequence (overlong, a surrogate, beyond U+10FFFF, cut short) is one U+FFFD.
std::pair<char32_t, std::size_t> DecodeAt(std::string_view text, std::size_t at) {
  const std::optional<DecodedCharacter> character = DecodeUtf8(text, at);
  if (!character) return {kReplacement, 1};
  return {character->CodePoint, character->Length};
}

std::string Utf8(std::u32string_view points) {
  std::string out;
  for (char32_t point : points) out += Utf8Of(point);
  return out;
}

// A line without the spaces it ends in, which take room but show nothing.
void AddLine(std::u32string_view line, std::vector<std::string>& lines) {
  const auto end = line.find_last_not_of(U' ');
  lines.push_back(Utf8(line.substr(0, end == std::u32string_view::npos ? 0 : end + 1)));
}

// One paragraph's lines, greedily: each line takes characters while they fit.
void WrapParagraph(std::u32string_view paragraph, double width, const CharacterAdvance& advance,
                   std::vector<std::string>& lines) {
  std::size_t start = 0;
  std::size_t lastSpace = std::u32string_view::npos;
  double used = 0;
  for (std::size_t at = 0; at < paragraph.size();) {
    const char32_t point = paragraph[at];
    const double step = advance(point);
    // A space may stand past the width: a break there drops it.
    if (point != U' ' && at > start && used + step > width && !IsCombiningMark(point)) {
      if (lastSpace != std::u32string_view::npos) {
        AddLine(paragraph.substr(start, lastSpace - start), lines);
        start = lastSpace + 1;
        lastSpace = std::u32string_view::npos;
        used = 0;
        for (std::size_t i = start; i < at; ++i) used += advance(paragraph[i]);
      } else {
        AddLine(paragraph.substr(start, at - start), lines);
        start = at;
        used = 0;
      }
      continue;
    }
    if (point == U' ') lastSpace = at;
    used += step;
    ++at;
  }
  AddLine(paragraph.substr(start), lines);
}

std::u32string DrawableText(std::string_view text) {
  std::u32string points;
  for (std::size_t at = 0; at < text.size();) {
    auto [point, length] = DecodeAt(text, at);
    at += length;
    if (point == U'\r') continue;
    if (point == U'\t') point = U' ';
    const bool control = point < 0x20 || (point >= 0x7F && point < 0xA0);
    if (control && point != U'\n') point = kReplacement;
    // A mark over a space is a character of its own: its space, no-break, is no place to break.
    if (IsCombiningMark(point) && !points.empty() && points.back() == U' ')
      points.back() = U'\u00A0';
    points += point;
  }
  return points;
}

}  // namespace

std::vector<std::string> WrapText(std::string_view text, double width,
                                  const CharacterAdvance& advance) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  const std::u32string points = DrawableText(text);
  std::u32string_view rest = points;
  while (true) {
    const auto end = rest.find(U'\n');
    WrapParagraph(rest.substr(0, end), width, advance, lines);
    if (end == std::u32string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return lines;
}

double LineWidth(std::string_view line, const CharacterAdvance& advance) {
  double width = 0;
  for (char32_t point : DrawableText(line)) width += advance(point);
  return width;
}

std::string Utf8Of(char32_t point) {
  std::string out;
  AppendUtf8(out, point);
  return out;
}

bool IsCombiningMark(char32_t point) {
  return (point >= 0x0300 && point <= 0x036F) || (point >= 0x1AB0 && point <= 0x1AFF) ||
         (point >= 0x1DC0 && point <= 0x1DFF) || (point >= 0x20D0 && point <= 0x20FF) ||
         (point >= 0xFE20 && point <= 0xFE2F);
}
