#include "ShownSourceLine.h"

#include <locale.h>
#include <wchar.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "LookAlikeCharacters.h"

namespace {

constexpr std::size_t kTabStop = 8;
// Bytes of a long line kept on either side of the span, and the most of a span shown.
constexpr std::size_t kContext = 80;
constexpr std::size_t kLongestSpan = 160;

// Characters a terminal shows as nothing, or that reorder the text around them: written out by
// code point, so that the learner sees something is there (a byte order mark, a zero-width
// space, a direction mark).
bool Invisible(wchar_t c) {
  return c == 0xFEFF || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2060 && c <= 0x2069);
}

bool IsContinuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::string Escaped(const char* format, unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

struct Character {
  std::size_t Bytes;  // of the line
  std::string Shown;
  std::size_t Width;  // terminal columns
};

// Reads characters as a UTF-8 terminal shows them, whatever the user's locale: through the
// C.UTF-8 locale for this thread only. Where that locale is missing, every character is taken
// to be one column wide, and only bytes that are no UTF-8 are written out.
class Utf8Reading {
 public:
  Utf8Reading() {
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    if (utf8) previous_ = uselocale(utf8);
  }
  ~Utf8Reading() {
    if (previous_) uselocale(previous_);
  }
  Utf8Reading(const Utf8Reading&) = delete;
  Utf8Reading& operator=(const Utf8Reading&) = delete;

  // The character at `at`, which begins `column` columns into the shown line.
  Character Next(std::string_view text, std::size_t at, std::size_t column) const {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte == '\t') {
      const std::size_t width = kTabStop - column % kTabStop;
      return {1, std::string(width, ' '), width};
    }
    if (byte < 0x80) {
      if (byte >= 0x20 && byte < 0x7F) return {1, std::string(1, static_cast<char>(byte)), 1};
      return {1, Escaped("<%02X>", byte), 4};
    }
    if (!previous_) {
      const auto character = DecodeUtf8(std::string(text.substr(at, 4)), 0);
      if (!character) return {1, Escaped("<%02X>", byte), 4};
      return {character->Length, std::string(text.substr(at, character->Length)), 1};
    }
    wchar_t c;
    std::mbstate_t state{};
    const std::size_t bytes = std::mbrtowc(&c, text.data() + at, text.size() - at, &state);
    if (bytes == static_cast<std::size_t>(-1) || bytes == static_cast<std::size_t>(-2)) {
      return {1, Escaped("<%02X>", byte), 4};
    }
    const int width = ::wcwidth(c);
    if (width < 0 || Invisible(c)) {
      std::string shown = Escaped("<U+%04X>", static_cast<unsigned>(c));
      return {bytes, shown, shown.size()};
    }
    return {bytes, std::string(text.substr(at, bytes)), static_cast<std::size_t>(width)};
  }

 private:
  locale_t previous_ = locale_t{};
};

}  // namespace

ShownSourceLine ShowSourceLine(std::string_view line, std::uint64_t column,
                               std::uint64_t endColumn) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // the rest of a CR LF
  const std::size_t begin = std::min<std::uint64_t>(column > 0 ? column - 1 : 0, line.size());
  const std::size_t end = std::clamp<std::uint64_t>(endColumn, begin, begin + kLongestSpan);
  std::size_t from = begin > kContext ? begin - kContext : 0;
  while (from > 0 && from < begin && IsContinuation(line[from])) ++from;
  std::size_t to = std::min(line.size(), end + kContext);
  while (to < line.size() && IsContinuation(line[to])) ++to;

  ShownSourceLine shown;
  std::size_t width = 0;
  if (from > 0) {
    shown.Text = "...";
    width = 3;
  }
  bool spanBegun = false;
  bool spanEnded = false;
  const Utf8Reading utf8;
  for (std::size_t at = from; at < to;) {
    if (!spanBegun && at >= begin) {
      spanBegun = true;
      shown.SpanBegin = shown.Text.size();
      shown.SpanColumn = width;
    }
    if (!spanEnded && at >= end && at > begin) {
      spanEnded = true;
      shown.SpanEnd = shown.Text.size();
      shown.SpanWidth = std::max<std::size_t>(1, width - shown.SpanColumn);
    }
    const Character character = utf8.Next(line, at, width);
    shown.Text += character.Shown;
    width += character.Width;
    at += character.Bytes;
  }
  if (!spanBegun) {
    shown.SpanBegin = shown.Text.size();
    shown.SpanColumn = width;
  }
  if (!spanEnded) {
    shown.SpanEnd = shown.Text.size();
    shown.SpanWidth = std::max<std::size_t>(1, width - shown.SpanColumn);
  }
  if (to < line.size()) shown.Text += "...";
  return shown;
}

std::string ShowSourceText(std::string_view text) {
  std::string shown;
  std::size_t width = 0;
  const Utf8Reading utf8;
  for (std::size_t at = 0; at < text.size();) {
    const Character character = utf8.Next(text, at, width);
    shown += character.Shown;
    width += character.Width;
    at += character.Bytes;
  }
  return shown;
}
