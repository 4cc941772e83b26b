// The brackets of commands: a "(" missing, so that the word runs into what follows, and a ")"
// missing, told once the run shows what that did.
#include <algorithm>
#include <cctype>

#include "CheckText.h"
#include "Checks.h"
#include "KeyboardSlips.h"
#include "LookAlikeCharacters.h"
#include "OtherLanguageWords.h"
#include "RunContext.h"

namespace {

// A sentence of two findings, written once.
Message NoOpenParenMessage() {
  return Msg("'{word}' has no '(' and runs into what follows: write {hint}.");
}

// A command whose ")" is missing, with the hint that closes it.
Finding MissingParenFinding(const CheckContext& cx, const Span& command) {
  Finding finding = cx.At(command, FindingKind::MissingParen,
                          Msg("'{word}' is missing its ')': write {hint}.")
                              .With("word", Shortened(command.Text))
                              .With("hint", command.Text + ")"));
  finding.Hint = command.Text + ")";
  return finding;
}

}  // namespace

// A sentence of two findings, written once.
Message MarkForOpenParenMessage() {
  return Msg("'{mark}' stands where '(' belongs: write '('.");
}

// A command word whose "(" is missing runs into the next word: blanks and line breaks go.
bool CheckRunTogether(CheckContext& cx) {
  if (!cx.WordRunsOn()) return false;
  const std::uint64_t continuation = cx.WordContinuation();
  const Span span = cx.WordSpan();
  const std::string letters = LeadingLetters(span.Text);
  const std::string number = NumberAfterLetters(span.Text);
  std::optional<std::string> hint =
      CommandToWrite(letters, number, ColourNumbersAsWritten(span.Text));
  if (!hint && span.Text.find('[') != std::string::npos) {
    // Square brackets for parentheses.
    hint = span.Text;
    for (char& c : *hint) c = c == '[' ? '(' : c == ']' ? ')' : c;
  }
  Finding finding = cx.At(span, FindingKind::MissingOpenParen,
                          hint ? NoOpenParenMessage().With("hint", *hint)
                               : Msg("'{word}' has no '(' and runs into what follows."));
  finding.Text.With("word", Shortened(span.Text));
  finding.Hint = hint;
  const std::string glued = Shortened(cx.Word);
  if (continuation != cx.WordOffset) {
    const Span lost = cx.CommandSpan(continuation);
    finding.Note =
        cx.NoteAt(lost, Msg("The run reads '{glued}', swallowing '{word}' on line {line}.")
                            .With("glued", glued)
                            .With("word", Shortened(lost.Text))
                            .With("line", static_cast<std::int64_t>(lost.Place.Line)));
  } else if (cx.NumberCount > 0 && cx.Numbers[0].Read) {
    const Span taken = cx.NumberSpan(cx.Numbers[0]);
    finding.Note =
        cx.NoteAt(taken, Msg("The run reads '{glued}', which takes {number} from line {line}.")
                             .With("glued", glued)
                             .With("number", cx.Numbers[0].Value)
                             .With("line", static_cast<std::int64_t>(taken.Place.Line)));
  } else {
    finding.Note = cx.NoteAt(
        span, Msg("The run reads '{glued}', which finds no number.").With("glued", glued));
  }
  cx.Report(std::move(finding));
  ReportRunOnLines(cx);
  return true;
}

// The later lines a run-on word takes in ("fd 100" then "rt 90"): each that is a command
// without its "(" is a mistake of its own, so that mending every finding mends them all.
void ReportRunOnLines(CheckContext& cx) {
  std::vector<std::uint64_t> lineStarts;
  for (std::uint64_t i = 1; i < cx.Word.size(); ++i) {
    if (cx.Map.At(cx.WordOffset + i).Line != cx.Map.At(cx.WordOffset + i - 1).Line)
      lineStarts.push_back(i);
  }
  for (std::size_t n = 0; n < lineStarts.size(); ++n) {
    const std::uint64_t i = lineStarts[n];
    const std::uint64_t start = cx.Map.SourceOffset(cx.WordOffset + i);
    // A whole line taken in, such as a comment or words for people, is said as its own word is.
    if (n + 1 < lineStarts.size()) {
      const Span whole = cx.SpanAt(cx.WordOffset + i, start + 4096);
      if (const auto advice = whole.Text.empty() ? std::nullopt : AdviceForLine(whole.Text)) {
        Finding finding = cx.At(whole, advice->Kind, advice->Text);
        finding.Text.With("word", Shortened(whole.Text));
        finding.Hint = advice->Hint;
        cx.Report(std::move(finding));
        continue;
      }
    }
    // The line's piece as written: its letters, the blanks after them and its number.
    const std::string line = cx.Bytes->RestOfLine(start, 64);
    // The swallowed command's key beside the brackets where its '(' belongs ("riú90)").
    const std::size_t commandLength = LeadingLetters(line).size();
    if (n + 1 == lineStarts.size() && commandLength > 0) {
      const auto mark = DecodeUtf8(line, commandLength);
      if (mark && IsBesideBracketKey(mark->CodePoint)) {
        Finding finding =
            cx.At(cx.SpanAt(cx.WordOffset + i, start + commandLength + mark->Length),
                  FindingKind::WrongParen,
                  MarkForOpenParenMessage().With("mark", line.substr(commandLength, mark->Length)));
        finding.Place.Column += commandLength;
        finding.Hint.emplace(1, '(');
        cx.Report(std::move(finding));
        continue;
      }
    }
    std::size_t length = 0;
    while (length < line.size() && std::isalpha(static_cast<unsigned char>(line[length]))) ++length;
    const std::string letters = LeadingLetters(line);
    if (letters.empty()) continue;
    while (length < line.size() && (line[length] == ' ' || line[length] == '\t')) ++length;
    // Another language's word with its "(" ("bk(10)"): the piece is the whole command.
    const bool opened = length < line.size() && line[length] == '(';
    length += opened ? 1 : 0;
    if (length < line.size() && (line[length] == '-' || line[length] == '+')) ++length;
    while (length < line.size() && std::isdigit(static_cast<unsigned char>(line[length]))) ++length;
    if (opened && (length == line.size() || line[length] != ')')) continue;
    length += opened ? 1 : 0;
    const Span piece = cx.SpanAt(cx.WordOffset + i, start + length);
    const std::string number = NumberAfterLetters(piece.Text);
    const auto advice = opened ? AdviceForWord(letters, number) : std::nullopt;
    const std::optional<std::string> hint =
        opened ? (advice ? advice->Hint : std::nullopt) : CommandToWrite(letters, number);
    if (!hint) continue;
    Finding finding = cx.At(piece, opened ? advice->Kind : FindingKind::MissingOpenParen,
                            opened ? advice->Text : NoOpenParenMessage().With("hint", *hint));
    finding.Text.With("word", Shortened(opened ? letters : piece.Text));
    finding.Hint = hint;
    cx.Report(std::move(finding));
  }
}

// A command whose ")" is missing: reported once the run shows what that did.
void MissingCloseParen(CheckContext& cx, const Span& command) {
  cx.PendingParens.push_back({MissingParenFinding(cx, command), cx.WordOffset});
  cx.AddCause(CauseKind::MissingParen, Shortened(command.Text), command.Place.Line);
}

// The text's last command without its ')', with nothing after it: the run ends before it or at
// it, and nothing later shows that its ')' is missing.
void ReportUnclosedEnd(CheckContext& cx) {
  if (cx.WordsRead == 0) return;
  const Span command = cx.CommandSpan(cx.WordOffset);
  const std::string& text = command.Text;
  const std::size_t open = text.find('(');
  if (open == std::string::npos || open == 0 || text.find(')') != std::string::npos ||
      !std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(open),
                   [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; })) {
    return;
  }
  const std::string after = cx.Bytes->Read(command.SourceOffset + text.size(), 256);
  if (after.find_first_not_of(" \t\r\n") != std::string::npos) return;
  if (std::any_of(cx.Held.begin(), cx.Held.end(),
                  [&](const HeldFinding& held) { return held.Origin == cx.WordOffset; })) {
    return;
  }
  cx.Report(MissingParenFinding(cx, command));
}

void ReportPendingParens(CheckContext& cx, bool stopped) {
  for (HeldFinding& pending : cx.PendingParens) {
    pending.Found.Note =
        FindingNote{pending.Found.Place,
                    stopped ? Msg("So the program has one ')' too few and stops one word early.")
                            : Msg("A spare ')' later lets the program run to its end anyway.")};
    cx.Report(std::move(pending.Found), pending.Origin);
  }
  cx.PendingParens.clear();
}

// A ")" right after a command's own, with only blanks between ("f(100))"): the run counts it as
// a word to carry out. Noted here, said at the end, where the run shows it was one too many.
void NoteSpareParen(CheckContext& cx, const NumberRead& number) {
  const std::uint64_t close = cx.Map.SourceOffset(number.End);
  if (cx.Bytes->At(close) != ')') return;
  std::uint64_t at = close + 1;
  while (cx.Bytes->At(at) == ' ' || cx.Bytes->At(at) == '\t') ++at;
  if (cx.Bytes->At(at) != ')') return;
  Span spare{at, cx.Map.At(number.End), ")"};
  spare.Place.Column += at - close;
  cx.SpareParens.push_back(std::move(spare));
}

// The ")" of text an if passed over, which count for the run but stand for no word it read.
void CountPassedOverParens(CheckContext& cx, const RunContext& run) {
  if (cx.NumberCount == 0) return;
  const std::uint64_t from = cx.Map.SourceOffset(cx.Numbers[0].End);
  const std::uint64_t to = cx.Map.SourceOffset(run.Reader.Offset());
  for (std::uint64_t at = from; at < to;) {
    const std::string piece =
        cx.Bytes->Read(at, static_cast<std::size_t>(std::min<std::uint64_t>(to - at, 65536)));
    if (piece.empty()) break;
    cx.PassedOverParens += static_cast<std::uint64_t>(std::count(piece.begin(), piece.end(), ')'));
    at += piece.size();
  }
}

// The spare ")" of a run that got to its end with more ")" than words: one too many each, as
// many as there are more. A ")" after another that
// stands for a word lost elsewhere (a brace, a word that is no command) is no spare.
void ReportSpareParens(CheckContext& cx, bool ranToEnd) {
  if (cx.SpareParens.empty() || !ranToEnd || !cx.Bytes->Available()) return;
  std::uint64_t parens = 0;
  for (std::uint64_t at = 0; at < cx.Bytes->Size();) {
    const std::string piece = cx.Bytes->Read(at, 65536);
    if (piece.empty()) break;
    parens += static_cast<std::uint64_t>(std::count(piece.begin(), piece.end(), ')'));
    at += piece.size();
  }
  parens -= std::min(parens, cx.PassedOverParens);
  if (parens <= cx.WordsRead) return;
  cx.SpareParens.resize(std::min<std::uint64_t>(cx.SpareParens.size(), parens - cx.WordsRead));
  for (const Span& spare : cx.SpareParens) {
    Finding finding =
        cx.At(spare, FindingKind::ExtraParen, Msg("This ')' is one too many: delete it."));
    finding.Hint = "";
    finding.Note = cx.NoteAt(spare, Msg("Here it changes nothing, but it lets the program run "
                                        "past a ')' missing elsewhere."));
    cx.Report(std::move(finding));
  }
}
