// The context of the checks: where findings are held, and the places and texts of the source.
#include "CheckContext.h"

#include <algorithm>

#include "CheckText.h"
#include "LookAlikeCharacters.h"

// The map is kept by reference, so it must outlive the context.
CheckContext::CheckContext(const std::string& source, const SourceMap& map)
    : Map(map), Bytes(std::make_shared<SourceBytes>(source)) {}

// A finding that is silenced or lies in a quiet stretch leaves Reported as it was, so a caller
// that compares the count before and after, as CheckWord does, learns that nothing was held.
void CheckContext::Report(Finding finding, std::optional<std::uint64_t> origin) {
  if (Silenced) return;
  for (const QuietStretch& quiet : Quiet) {
    if (quiet.Holds(finding.Place)) return;
  }
  // A finding completed after its word was read must pass origin, or it would be measured against
  // the stop by the wrong word.
  const std::uint64_t word = origin.value_or(WordOffset);
  // What lies past the stop is checked all the same, and says that the run does not get there.
  if (ParenStop && !Finishing && word >= ParenStop->Offset) {
    // This replaces a note the finding already had.
    finding.Note =
        FindingNote{finding.Place,
                    Msg("The program stops earlier, on line {line}, so it does not get this far.")
                        .With("line", static_cast<std::int64_t>(ParenStop->Next.Place.Line))};
  }
  Held.push_back({std::move(finding), word});
  ++Reported;
}

void CheckContext::AddCause(CauseKind kind, const std::string& text, std::uint64_t line) {
  // The first mistake before the stop is the one that ends the run early.
  if (!FirstCause && !PastStop) FirstCause = Cause{kind, text, line, WordOffset};
  // Later mistakes and those past the stop are counted too, though FirstCause keeps one from
  // before it.
  ++Causes;
}

FindingPlace CheckContext::PlaceOf(const Span& span) const {
  std::uint64_t length = span.Text.size();
  if (length == 0) {
    // A span of no text (the start of the file) points at the whole letter there.
    const auto letter = DecodeUtf8(Bytes->Read(span.SourceOffset, 4), 0);
    // At least 1, since a length of 0 would put the end column before the start.
    length = letter ? letter->Length : 1;
  }
  // Both columns are within the place: three bytes from column 5 give 5 to 7.
  return {span.Place.Line, span.Place.Column, span.Place.Column + length - 1};
}

Finding CheckContext::At(const Span& span, FindingKind kind, Message text) const {
  return {PlaceOf(span), kind, std::move(text), std::nullopt, std::nullopt, {}};
}

FindingNote CheckContext::NoteAt(const Span& span, Message text) const {
  return {PlaceOf(span), std::move(text)};
}

bool CheckContext::HintMoves() const {
  return std::any_of(Held.begin(), Held.end(), [](const HeldFinding& held) {
    return held.Found.Hint && held.Found.Hint->find("f(") != std::string::npos;
  });
}

Message SwallowedMessage() {
  return Msg("It swallows '{word}' on line {line}, which is not carried out.");
}

std::optional<FindingNote> CheckContext::SwallowedNote() const {
  if (!WordRunsOn()) return std::nullopt;
  const std::uint64_t continuation = WordContinuation();
  // No jump was found in the source, so there is no second part to quote.
  if (continuation == WordOffset) return std::nullopt;
  const Span lost = CommandSpan(continuation);
  return NoteAt(lost, SwallowedMessage()
                          .With("word", Shortened(lost.Text))
                          .With("line", static_cast<std::int64_t>(lost.Place.Line)));
}

Span CheckContext::SpanAt(std::uint64_t commandOffset, std::uint64_t sourceEnd) const {
  Span span;
  span.Place = Map.At(commandOffset);
  span.SourceOffset = Map.SourceOffset(commandOffset);
  // The span keeps its place but has no text; WordSpan then puts the word itself there.
  if (sourceEnd <= span.SourceOffset) return span;
  // A span that ends inside a letter (a word the run cut at its 255th byte) takes in the rest.
  span.Text = Bytes->ReadWholeLetters(
      span.SourceOffset,
      static_cast<std::size_t>(std::min<std::uint64_t>(sourceEnd - span.SourceOffset, 4096)));
  if (const auto lineEnd = span.Text.find('\n'); lineEnd != std::string::npos) {
    span.Text.resize(lineEnd);
  }
  // This also takes off the '\r' of a line that ends in "\r\n".
  while (!span.Text.empty() && IsBlank(static_cast<unsigned char>(span.Text.back()))) {
    span.Text.pop_back();
  }
  return span;
}

// Maps the last byte and adds one, because the byte after it may stand beyond skipped blanks. For
// "f (1)" read as "f(1)", the end of the "f" is 1, while mapping the next byte would give 2. A
// length of 0 has no last byte, so it ends where it begins.
std::uint64_t CheckContext::SourceEnd(std::uint64_t commandOffset, std::uint64_t length) const {
  return length == 0 ? Map.SourceOffset(commandOffset)
                     : Map.SourceOffset(commandOffset + length - 1) + 1;
}

Span CheckContext::WordSpan() const {
  Span span = SpanAt(WordOffset, SourceEnd(WordOffset, Word.size()));
  if (span.Text.empty()) span.Text = Word;
  return span;
}

Span CheckContext::CommandSpan(std::uint64_t commandOffset) const {
  const std::uint64_t start = Map.SourceOffset(commandOffset);
  const std::string rest = Bytes->RestOfLine(start, 256);
  std::size_t length = rest.find(')');
  if (!rest.empty() && (rest[0] == '{' || rest[0] == '}')) {
    // A brace is a word of its own; a ")" further on belongs to another command.
    length = 1;
  } else if (length != std::string::npos) {
    ++length;
  } else {
    // With no ")" in reach the command goes up to the first blank, so "f(100 p" gives "f(100".
    length = 0;
    while (length < rest.size() && !IsBlank(static_cast<unsigned char>(rest[length]))) ++length;
  }
  return SpanAt(commandOffset, start + length);
}

Span CheckContext::NumberSpan(const NumberRead& number) const {
  return SpanAt(number.Begin, SourceEnd(number.Begin, number.End - number.Begin));
}

// Compares the stretch covered in the source with the word's own length: "f(1)" has 4 bytes, but
// written as "f (1)" it covers 5.
bool CheckContext::WordRunsOn() const {
  return Word.size() > 1 && !Map.InStep(WordOffset, Word.size()) &&
         SourceEnd(WordOffset, Word.size()) - Map.SourceOffset(WordOffset) != Word.size();
}

std::uint64_t CheckContext::WordContinuation() const {
  std::uint64_t continuation = WordOffset;
  for (std::uint64_t i = 1; i < Word.size(); ++i) {
    if (Map.SourceOffset(WordOffset + i) != Map.SourceOffset(WordOffset + i - 1) + 1) {
      // A later jump overrides an earlier one. Bytes at source offsets 10, 11, 14, 15 and 20 jump
      // at the third and the fifth, so the result is WordOffset + 4.
      continuation = WordOffset + i;
    }
  }
  return continuation;
}
