/*
 * Parses a one-line loop from left to right and repeats its translated body. One position, at, is
 * passed by reference through the helpers, each moving it past what it has read. Both the loop
 * word and the body's words are looked up with AdviceForWord, and anything unexpected gives up the
 * whole loop, so no partial translation is returned.
 */
#include "LoopWriting.h"

#include <cctype>
#include <vector>

#include "CheckText.h"
#include "OtherLanguageWords.h"

namespace {

// Counts commands after repetition: "repeat 4 [fd 100 rt 90]" comes to 8.
constexpr std::size_t kMostCommands = 100;

bool IsSpace(char c) {
  return c == ' ' || c == '\t';
}

void SkipBlanks(const std::string& text, std::size_t& at) {
  while (at < text.size() && IsSpace(text[at])) ++at;
}

// A word's letters, Czech ones among them, as written: "vpřed" is five letters of seven bytes.
std::size_t LettersLength(const std::string& text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && (std::isalpha(static_cast<unsigned char>(text[end])) ||
                               static_cast<unsigned char>(text[end]) >= 0x80)) {
    ++end;
  }
  return end - at;
}

// Moves at past a lone "-" as well, although the result is then empty.
std::string DigitsAt(const std::string& text, std::size_t& at) {
  std::string digits;
  if (at < text.size() && text[at] == '-') digits += text[at++];
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
    digits += text[at++];
  }
  return digits == "-" ? "" : digits;
}

}  // namespace

std::optional<WrittenOutLoop> WriteOutLoop(const std::string& text) {
  std::size_t at = 0;
  const std::size_t loopLength = LettersLength(text, at);
  const auto loop = AdviceForWord(FoldedLetters(text.substr(0, loopLength)), "");
  if (!loop || loop->Kind != FindingKind::NoLoops) return std::nullopt;
  at += loopLength;
  SkipBlanks(text, at);
  const std::string count = DigitsAt(text, at);
  // At most three digits, so std::stoll cannot overflow and the product below stays small.
  if (count.empty() || count[0] == '-' || count.size() > 3) return std::nullopt;
  const std::int64_t times = std::stoll(count);
  SkipBlanks(text, at);
  if (at >= text.size() || text[at] != '[') return std::nullopt;
  ++at;

  std::vector<std::string> body;
  for (;;) {
    SkipBlanks(text, at);
    if (at >= text.size()) return std::nullopt;
    if (text[at] == ']') break;
    const std::size_t length = LettersLength(text, at);
    if (length == 0) return std::nullopt;
    const std::string letters = FoldedLetters(text.substr(at, length));
    at += length;
    SkipBlanks(text, at);
    const std::string number = DigitsAt(text, at);
    const auto advice = AdviceForWord(letters, number);
    // A loop inside the body ends here: its word is known, but its advice carries no Hint to write
    // out.
    if (!advice || !advice->Hint) return std::nullopt;
    body.push_back(*advice->Hint);
  }
  ++at;
  SkipBlanks(text, at);
  // Text after the "]" refuses the loop, as do an empty body and a count of 0.
  if (at != text.size() || body.empty() || times < 1 ||
      body.size() * static_cast<std::size_t>(times) > kMostCommands) {
    return std::nullopt;
  }
  WrittenOutLoop written{"", times};
  for (std::int64_t i = 0; i < times; ++i) {
    for (const std::string& command : body) {
      if (!written.Commands.empty()) written.Commands += ' ';
      written.Commands += command;
    }
  }
  return written;
}
