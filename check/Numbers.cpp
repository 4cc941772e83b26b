// A command's numbers: one missing, one written octal or too big, and what the rest of a
// mistake did once the run read it as the next word.
#include <algorithm>
#include <cctype>

#include "CheckText.h"
#include "Checks.h"
#include "KeyboardSlips.h"
#include "LookAlikeCharacters.h"
#include "RunContext.h"

namespace {

// A sentence of two findings, written once.
Message BecomesMessage() {
  return Msg("It becomes {number}.");
}

// A sentence of two findings, written once.
Message NoNumberFoundMessage() {
  return Msg("So '{word}' finds no number and uses {number} again, the last number read.");
}

// The note on a left-over piece that the run read as a command: what that command did.
Message ReadAsCommand(char command, std::int32_t value) {
  switch (command) {
    case 'f':
      return Msg("'{rest}' is left over and read as f: a move of {number}.");
    case 'l':
      return Msg("'{rest}' is left over and read as l: a turn left by {number}.");
    case 'r':
      return Msg("'{rest}' is left over and read as ri: a turn right by {number}.");
    case 'p':
      return value > 0 ? Msg("'{rest}' is left over and read as p: a pen {number} wide.")
                       : Msg("'{rest}' is left over and read as p: the pen is lifted.");
    case 'i':
      return Msg("'{rest}' is left over and read as if with {number}.");
    default:
      return Msg("'{rest}' is left over and read as c: a colour.");
  }
}

}  // namespace

// A sentence of two findings, written once.
Message LeadingZeroMessage() {
  return Msg("'{word}' begins with 0: write it without the 0, as {hint}.");
}

void CheckMissingNumber(CheckContext& cx, const RunContext& run) {
  const Span word = cx.WordSpan();
  const std::int32_t last = cx.Numbers[0].Value;
  const int next = run.Reader.PeekChar();
  if (next >= 0x80) {
    const std::uint64_t at = run.Reader.Offset();
    const Span character = cx.SpanAt(at, cx.Map.SourceOffset(at) + 4);
    const auto decoded = DecodeUtf8(character.Text, 0);
    const std::string after = cx.Bytes->RestOfLine(character.SourceOffset, 64);
    if (const auto digits = DigitsTypedWithoutShift(after)) {
      Finding finding = cx.At(cx.SpanAt(at, character.SourceOffset + digits->Length),
                              FindingKind::TypedWithoutShift,
                              Msg("'{word}' are letters, not digits: hold Shift and write {hint}.")
                                  .With("word", after.substr(0, digits->Length))
                                  .With("hint", digits->Digits));
      finding.Hint = digits->Digits;
      finding.Note = cx.NoteAt(
          word, NoNumberFoundMessage().With("word", Shortened(word.Text)).With("number", last));
      cx.NextIsLeftOver = true;
      cx.AddCause(CauseKind::Word, after.substr(0, digits->Length), character.Place.Line);
      return cx.Report(std::move(finding));
    }
    if (const LookAlike* look = decoded ? FindLookAlike(decoded->CodePoint) : nullptr) {
      Finding finding = cx.At(
          character, FindingKind::LookAlikeCharacter,
          LookAlikeMessage(*look, character.Text.substr(0, decoded->Length), decoded->CodePoint));
      finding.Place.EndColumn = finding.Place.Column + decoded->Length - 1;
      finding.Hint = look->Instead;
      finding.Note = cx.NoteAt(
          word, NoNumberFoundMessage().With("word", Shortened(word.Text)).With("number", last));
      cx.NextIsLeftOver = true;
      cx.AddCause(CauseKind::Character, CodePointName(decoded->CodePoint), character.Place.Line);
      return cx.Report(std::move(finding));
    }
  }
  const std::string after = cx.Bytes->RestOfLine(cx.SourceEnd(cx.WordOffset, cx.Word.size()), 16);
  const auto open = after.find_first_not_of(" \t");
  if (open != std::string::npos && after[open] == '(' && open + 1 < after.size() &&
      std::isalpha(static_cast<unsigned char>(after[open + 1]))) {
    const Span command = cx.CommandSpan(cx.WordOffset);
    cx.NextIsLeftOver = true;
    cx.AddCause(CauseKind::Word, Shortened(command.Text), command.Place.Line);
    const auto nameDoesNothing = [&] {
      return Msg("It uses {number} again, the last number read, and the name does nothing.")
          .With("number", last);
    };
    // The letter O alone for the digit 0 ("p(O)"): the number meant, not a name.
    const std::size_t close = command.Text.find_first_of(")");
    const std::size_t letter = command.Text.find('(') + 1;
    if (close == letter + 1 && (command.Text[letter] == 'O' || command.Text[letter] == 'o')) {
      const std::string meant = command.Text.substr(0, letter) + "0)";
      Finding finding =
          cx.At(command, FindingKind::LetterInNumber,
                LetterOMessage().With("meant", meant).With("word", Shortened(command.Text)));
      finding.Hint = meant;
      finding.Note = cx.NoteAt(command, nameDoesNothing());
      return cx.Report(std::move(finding));
    }
    Finding finding = cx.At(command, FindingKind::NoVariables,
                            Msg("There are no variables: write a number in '{word}'.")
                                .With("word", Shortened(command.Text)));
    finding.Note = cx.NoteAt(command, nameDoesNothing());
    return cx.Report(std::move(finding));
  }
  // A top row's key with Shift typed for "(" ("ri/90)"): the word is all one, with no number.
  const std::string letters(CommandPrefix(cx.Word));
  if (!letters.empty() && word.Text.size() > letters.size() + 1 && word.Text.starts_with(letters) &&
      IsBesideBracketKey(word.Text[letters.size()]) &&
      std::isdigit(static_cast<unsigned char>(word.Text[letters.size() + 1]))) {
    Span mark = word;
    mark.Place.Column += letters.size();
    mark.Text = word.Text.substr(letters.size(), 1);
    Finding finding =
        cx.At(mark, FindingKind::WrongParen, MarkForOpenParenMessage().With("mark", mark.Text));
    finding.Hint = "(";
    finding.Note = cx.NoteAt(
        word, NoNumberFoundMessage().With("word", Shortened(word.Text)).With("number", last));
    return cx.Report(std::move(finding));
  }
  // The command glued to its number with no "(" ("f80)"): the word is all one, with no number.
  const std::string digits = word.Text.substr(std::min(letters.size(), word.Text.size()));
  const bool glued =
      !letters.empty() && word.Text.starts_with(letters) && LooksLikeNumber(digits) &&
      std::all_of(digits.begin() + 1, digits.end(),
                  [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
  // The ")" after it is the command's own: the span takes it in, so that the hint writes it.
  const Span span = glued && cx.Bytes->Read(word.SourceOffset + word.Text.size(), 1) == ")"
                        ? Span{word.SourceOffset, word.Place, word.Text + ")"}
                        : word;
  Finding finding = glued ? cx.At(span, FindingKind::MissingOpenParen,
                                  Msg("'{word}' has no '(' before its number: write {hint}.")
                                      .With("hint", letters + "(" + digits + ")"))
                          : cx.At(word, FindingKind::MissingNumber,
                                  Msg("'{word}' has no number: write one in its brackets."));
  finding.Text.With("word", Shortened(word.Text));
  if (glued) finding.Hint = letters + "(" + digits + ")";
  finding.Note = cx.NoteAt(word, LastNumberAgainMessage().With("number", last));
  cx.Report(std::move(finding));
}

// A number as it was written: a leading zero that makes it octal, or more than 32 bits.
void CheckNumber(CheckContext& cx, const NumberRead& number) {
  // Only a number with fewer digits' worth of value than digits, or a long one, can be either:
  // the others are not read back from the source.
  // A negative number has its sign before its digits.
  const std::uint64_t length = number.End - number.Begin - (number.Value < 0 ? 1 : 0);
  const std::uint64_t magnitude =
      number.Value < 0 ? 0ull - static_cast<std::uint64_t>(static_cast<std::int64_t>(number.Value))
                       : static_cast<std::uint64_t>(number.Value);
  std::uint64_t smallest = 1;
  for (std::uint64_t i = 1; i < length && smallest < (1ull << 40); ++i) smallest *= 10;
  if (length < 2 || (length < 10 && magnitude >= smallest)) return;
  const Span span = cx.NumberSpan(number);
  std::string digits = span.Text;
  if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.erase(0, 1);
  if (digits.size() < 2) return;
  if (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    const auto significant = digits.find_first_not_of('0', 2);
    if (significant == std::string::npos || digits.size() - significant <= 8) return;
    Finding finding = cx.At(span, FindingKind::NumberTooBig,
                            Msg("'{word}' is too big: write at most 8 digits after 0x.")
                                .With("word", Shortened(span.Text)));
    finding.Note = cx.NoteAt(span, BecomesMessage().With("number", number.Value));
    return cx.Report(std::move(finding));
  }
  if (digits[0] == '0') {
    const std::string written = std::to_string(DecimalValue(digits));
    std::string hint = span.Text.substr(0, span.Text.size() - digits.size()) +
                       digits.substr(digits.find_first_not_of('0') == std::string::npos
                                         ? digits.size() - 1
                                         : digits.find_first_not_of('0'));
    const std::string value = std::to_string(number.Value);
    if (written == value || "-" + written == value) return;
    Finding finding =
        cx.At(span, FindingKind::OctalNumber,
              LeadingZeroMessage().With("word", Shortened(span.Text)).With("hint", hint));
    // TRANSLATORS: a number with a leading 0 is read in base 8 (octal).
    finding.Note = cx.NoteAt(span, Msg("A number that begins with 0 is counted in eights: it is "
                                       "{number}, not {written}.")
                                       .With("number", number.Value)
                                       .With("written", written));
    finding.Hint = hint;
    return cx.Report(std::move(finding));
  }
  const bool negative = span.Text[0] == '-';
  if (DecimalValue(digits) <= 2147483647ull + (negative ? 1 : 0)) return;
  Finding finding = cx.At(span, FindingKind::NumberTooBig,
                          Msg("'{word}' is too big: a number can be at most 2147483647.")
                              .With("word", Shortened(span.Text)));
  finding.Note = cx.NoteAt(span, BecomesMessage().With("number", number.Value));
  cx.Report(std::move(finding));
}

// The rest of a mistake has been read as the next word (or, with no run, never was): what it
// did is the finding's note.
void CompleteLeftOver(CheckContext& cx, const RunContext* run) {
  LeftOver leftOver = std::move(*cx.LeftOverFinding);
  cx.LeftOverFinding.reset();
  Finding& finding = leftOver.Base;
  Message note;
  if (!run) {
    note = Msg("'{rest}' is left over, but the program ends before it.");
  } else if (cx.Unknown) {
    note = Msg("'{rest}' is left over and read as a word that does nothing.");
  } else if (cx.Word[0] == '{' || cx.Word[0] == '}') {
    note = Msg("'{rest}' is left over and read as a brace.");
  } else {
    const std::int32_t value = cx.NumberCount > 0 ? cx.Numbers[0].Value : 0;
    note = ReadAsCommand(cx.Word[0], value).With("number", value);
  }
  finding.Note = FindingNote{finding.Place, note.With("rest", Shortened(leftOver.Rest))};
  cx.Report(std::move(finding), leftOver.Word);
}
