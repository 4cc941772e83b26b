// What stands right after a command's last number: a ")" where the program is right; anything
// glued to the number is a mistake (a wrong bracket, a unit, a decimal point, a sum, ...).
#include <cctype>

#include "CheckText.h"
#include "Checks.h"
#include "KeyboardSlips.h"
#include "LookAlikeCharacters.h"
#include "RunContext.h"

namespace {

// Sentences of two findings each, written once.
Message MarkAfterWordMessage() {
  return Msg("'{mark}' after '{word}' stands where ')' belongs: write ')'.");
}
Message NotClosedMessage() {
  return Msg("So '{word}' is not closed, and the program has one ')' too few.");
}

// A sentence of two findings, written once.
Message DecimalCommaMessage() {
  return Msg("'{word}' has a decimal comma, but numbers are whole: write {hint}.");
}

// A sentence of two findings, written once.
Message MarkForCloseParenMessage() {
  return Msg("'{mark}' stands where ')' belongs: write ')'.");
}

}  // namespace

// A sentence of two findings, written once.
Message LetterOMessage() {
  return Msg("'{word}' has the letter O where a zero belongs: write {meant}.");
}

namespace {

// A sum written where a number belongs: the length of what follows the number's digits and the
// sum's value ("720/8": "/8" and 90; "2e2": "e2" and 200).
std::optional<std::pair<std::size_t, std::int64_t>> CalculationAfter(const std::string& number,
                                                                     const std::string& rest) {
  if (rest.size() < 2 || !std::isdigit(static_cast<unsigned char>(rest[1]))) return std::nullopt;
  std::size_t length = 1;
  auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  if (rest[0] == 'e' || rest[0] == 'E') {
    while (length < rest.size() && isDigit(rest[length])) ++length;
    if (number.empty() || !isDigit(number.back()) || number[0] == '0') return std::nullopt;
    const std::string exponent = rest.substr(1, length - 1);
    if (exponent.size() > 2) return std::nullopt;
    std::string expression = number;
    for (int i = std::stoi(exponent); i > 0; --i) expression += "*10";
    const auto value = Calculated(expression + "+0");
    if (!value) return std::nullopt;
    return std::make_pair(length, *value);
  }
  if (std::string("+-*/").find(rest[0]) == std::string::npos) return std::nullopt;
  while (length < rest.size() &&
         (isDigit(rest[length]) || std::string("+-*/").find(rest[length]) != std::string::npos)) {
    ++length;
  }
  // A sum that begins with a sign, or with a number in another base, is left alone.
  std::string digits = number[0] == '+' ? number.substr(1) : number;
  if (digits.empty() || !isDigit(digits[0]) || (digits.size() > 1 && digits[0] == '0')) {
    return std::nullopt;
  }
  const auto value = Calculated(digits + rest.substr(0, length));
  if (!value) return std::nullopt;
  return std::make_pair(length, *value);
}

}  // namespace

// What stands right after a command's last number: a ")" comes first where the program is
// right; anything glued to the number is a mistake, told by the source byte that follows it.
// "(" typed for ")" with Shift still held ("f(100("), at the end of its line: the run reads it
// as a blank, so the command is not closed.
bool CheckOpenForClose(CheckContext& cx, const NumberRead& number) {
  const std::uint64_t afterDigits = cx.SourceEnd(number.Begin, number.End - number.Begin);
  const std::string rest = cx.Bytes->RestOfLine(afterDigits, 32);
  if (rest.empty() || rest[0] != '(' || rest.find_first_not_of(" \t", 1) != std::string::npos) {
    return false;
  }
  const Span command = cx.SpanAt(cx.WordOffset, afterDigits);
  Finding finding =
      cx.At(cx.SpanAt(number.End, afterDigits + 1), FindingKind::WrongParen,
            MarkAfterWordMessage().With("mark", "(").With("word", Shortened(command.Text)));
  finding.Hint = ")";
  finding.Note =
      FindingNote{finding.Place, NotClosedMessage().With("word", Shortened(command.Text))};
  cx.AddCause(CauseKind::MissingParen, Shortened(command.Text), command.Place.Line);
  cx.Report(std::move(finding));
  return true;
}

void CheckAfterNumber(CheckContext& cx, const RunContext& run, const NumberRead& number) {
  if (CheckOpenForClose(cx, number)) return;
  const int next = run.Reader.PeekChar();
  if (next == ' ' && cx.Word[0] != 'c') return CheckDecimalComma(cx, number);
  if (next == TTextReader::kEnd || next == 0 || IsBlank(next)) return;
  const std::uint64_t afterDigits = cx.SourceEnd(number.Begin, number.End - number.Begin);
  const Span command = cx.SpanAt(cx.WordOffset, afterDigits);
  if (cx.Map.SourceOffset(number.End) != afterDigits) {
    // Blanks or a line break were dropped between the number and the next word.
    return MissingCloseParen(cx, command);
  }
  const std::string rest = cx.Bytes->RestOfLine(afterDigits, 32);
  if (rest.empty()) return;
  const auto glued = static_cast<unsigned char>(rest[0]);
  const Span written = cx.NumberSpan(number);
  Finding finding =
      cx.At(cx.SpanAt(number.End, afterDigits + 1), FindingKind::WrongParen, Message{});
  auto notClosed = [&] {
    return FindingNote{finding.Place, NotClosedMessage().With("word", Shortened(command.Text))};
  };
  if (glued == ']' || glued == ';' || glued == '}') {
    const std::string mark(1, static_cast<char>(glued));
    finding.Text = MarkForCloseParenMessage().With("mark", mark);
    finding.Note = notClosed();
    finding.Hint.emplace(1, ')');
    cx.AddCause(CauseKind::WrongMark, mark, finding.Place.Line);
    cx.NextIsLeftOver = true;
    return cx.Report(std::move(finding));
  }
  if (glued >= 0x80) {
    const auto decoded = DecodeUtf8(rest, 0);
    if (decoded && decoded->CodePoint == 0xB0) {
      finding.Kind = FindingKind::UnitAfterNumber;
      finding.Place.EndColumn = finding.Place.Column + 1;
      finding.Text = Msg("'{word}' has a degree sign, but numbers have none: delete '{rest}'.")
                         .With("word", Shortened(written.Text + "\u00B0"))
                         .With("rest", "\u00B0");
      finding.Hint = "";
      cx.AddCause(CauseKind::Word, "\u00B0", finding.Place.Line);
      cx.LeftOverFinding = LeftOver{std::move(finding), "\u00B0", cx.WordOffset};
      cx.NextIsLeftOver = true;
      return;
    }
    if (const LookAlike* look = decoded ? FindLookAlike(decoded->CodePoint) : nullptr) {
      finding.Kind = FindingKind::LookAlikeCharacter;
      finding.Place.EndColumn = finding.Place.Column + decoded->Length - 1;
      finding.Text = LookAlikeMessage(*look, rest.substr(0, decoded->Length), decoded->CodePoint);
      finding.Note = notClosed();
      finding.Hint = look->Instead;
      cx.AddCause(CauseKind::Character, CodePointName(decoded->CodePoint), finding.Place.Line);
      cx.NextIsLeftOver = true;
      return cx.Report(std::move(finding));
    }
    if (decoded && IsBesideBracketKey(decoded->CodePoint)) {
      const std::string mark = rest.substr(0, decoded->Length);
      finding.Place.EndColumn = finding.Place.Column + decoded->Length - 1;
      finding.Text = MarkForCloseParenMessage().With("mark", mark);
      finding.Note = notClosed();
      finding.Hint.emplace(1, ')');
      cx.AddCause(CauseKind::WrongMark, mark, finding.Place.Line);
      cx.NextIsLeftOver = true;
      return cx.Report(std::move(finding));
    }
  }
  // A character of more than one byte is taken whole.
  const auto first = DecodeUtf8(rest, 0);
  std::size_t restLength = first ? first->Length : 1;
  auto extend = [&](auto belongs) {
    while (restLength < rest.size() && belongs(static_cast<unsigned char>(rest[restLength]))) {
      ++restLength;
    }
  };
  std::string digits = written.Text;
  if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.erase(0, 1);
  bool wholeNumber = false;  // the hint replaces the number with what follows, not that alone
  std::string all;           // the number and what is glued to it, as written
  if (glued == '.' || glued == ',') {
    wholeNumber = true;
    extend([](unsigned char c) { return std::isdigit(c) != 0; });
    all = written.Text + rest.substr(0, restLength);
    finding.Kind = FindingKind::DecimalNumber;
    // A pen of 0 is lifted: a thin pen was meant.
    const bool liftsThePen =
        cx.Word[0] == 'p' && number.Value == 0 &&
        rest.substr(1, restLength - 1).find_first_not_of('0') != std::string::npos;
    finding.Hint = liftsThePen ? "1" : written.Text;
    finding.Text =
        (glued == '.' ? Msg("'{word}' has a decimal point, but numbers are whole: write {hint}.")
                      : DecimalCommaMessage())
            .With("hint", *finding.Hint);
  } else if (std::isdigit(glued) && digits.starts_with("0")) {
    wholeNumber = true;
    extend([](unsigned char c) { return std::isdigit(c) != 0; });
    all = written.Text + rest.substr(0, restLength);
    finding.Kind = FindingKind::OctalNumber;
    finding.Hint = std::to_string(DecimalValue(all.substr(
        all.find_first_of("123456789") == std::string::npos ? all.size() - 1
                                                            : all.find_first_of("123456789"))));
    finding.Text = LeadingZeroMessage().With("hint", *finding.Hint);
  } else if (glued == 'O' || glued == 'o') {
    extend([](unsigned char c) { return std::isdigit(c) || c == 'O' || c == 'o'; });
    all = written.Text + rest.substr(0, restLength);
    std::string meant = all;
    for (char& c : meant) c = (c == 'O' || c == 'o') ? '0' : c;
    finding.Kind = FindingKind::LetterInNumber;
    finding.Text = LetterOMessage().With("meant", meant);
    finding.Hint = meant.substr(written.Text.size());
  } else if (const auto sum = CalculationAfter(written.Text, rest)) {
    wholeNumber = true;
    restLength = sum->first;
    all = written.Text + rest.substr(0, restLength);
    finding.Kind = FindingKind::NoCalculating;
    finding.Hint = std::to_string(sum->second);
    finding.Text = Msg("There is no calculating: write the number itself, {hint}.")
                       .With("hint", *finding.Hint);
  } else if (std::isalpha(glued)) {
    extend([](unsigned char c) { return std::isalpha(c) != 0; });
    if (restLength < rest.size() && rest[restLength] == '(') {
      // The next command glued on where the ")" is missing: it runs as written.
      return MissingCloseParen(cx, command);
    }
    all = written.Text + rest.substr(0, restLength);
    finding.Kind = FindingKind::UnitAfterNumber;
    finding.Text = Msg("'{word}' has a unit, but numbers have none: delete '{rest}'.")
                       .With("rest", Shortened(rest.substr(0, restLength)));
    finding.Hint = "";
  } else {
    all = command.Text;
    finding.Kind = FindingKind::WrongParen;
    finding.Text = MarkAfterWordMessage().With("mark", Shortened(rest.substr(0, restLength)));
    finding.Hint.emplace(1, ')');
  }
  finding.Text.With("word", Shortened(all));
  finding.Place.EndColumn = finding.Place.Column + restLength - 1;
  if (wholeNumber && written.Place.Line == finding.Place.Line) {
    finding.Place.Column = written.Place.Column;
  } else if (wholeNumber) {
    // A number broken over two lines is no span on one line, so no hint can replace it.
    finding.Hint.reset();
  }
  cx.AddCause(CauseKind::Word, Shortened(rest.substr(0, restLength)), finding.Place.Line);
  cx.LeftOverFinding = LeftOver{std::move(finding), rest.substr(0, restLength), cx.WordOffset};
  cx.NextIsLeftOver = true;
}

// "f(10,5)": a comma in a command that takes one number leaves the rest over as a word.
void CheckDecimalComma(CheckContext& cx, const NumberRead& number) {
  const std::uint64_t afterDigits = cx.SourceEnd(number.Begin, number.End - number.Begin);
  const std::string rest = cx.Bytes->RestOfLine(afterDigits, 16);
  if (rest.size() < 2 || rest[0] != ',' || !std::isdigit(static_cast<unsigned char>(rest[1]))) {
    return;
  }
  std::size_t length = 1;
  while (length < rest.size() && std::isdigit(static_cast<unsigned char>(rest[length]))) ++length;
  const Span written = cx.NumberSpan(number);
  Finding finding = cx.At(cx.SpanAt(number.Begin, afterDigits + length), FindingKind::DecimalNumber,
                          DecimalCommaMessage()
                              .With("word", Shortened(written.Text + rest.substr(0, length)))
                              .With("hint", written.Text));
  finding.Hint = written.Text;
  const std::string leftOver = rest.substr(1, length - 1);
  cx.AddCause(CauseKind::Word, Shortened(leftOver), finding.Place.Line);
  cx.LeftOverFinding = LeftOver{std::move(finding), leftOver, cx.WordOffset};
  cx.NextIsLeftOver = true;
}
