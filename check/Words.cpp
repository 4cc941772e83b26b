// Words that are no command, or run as one they do not mean: other turtle languages' words,
// Czech words, comments, notes in brackets, loops, variables and words for people.
#include <algorithm>
#include <cctype>

#include "CheckText.h"
#include "Checks.h"
#include "LoopWriting.h"
#include "OtherLanguageWords.h"

namespace {

// A sentence of two findings, written once.
Message DoesNothingMessage() {
  return Msg("It is read as a word that does nothing.");
}

// The text inside an if(0){ }, which passes over it unread: the way to keep words in a program.
// None where the text holds a character that would end the block or the if early.
std::optional<std::string> PassedOverByIf(const std::string& text) {
  if (text.find_first_of("(){}") != std::string::npos) return std::nullopt;
  return "if(0){ " + text + " }";
}

// The first letter of a two-letter command alone before its "(": "r(90)" for ri(90), and
// "i(0)" before a "{" for if(0). A block after if is meant to be passed over or run as a
// whole, so the words in it are this finding's and say nothing of their own.
std::optional<WordAdvice> OneLetterForTwo(CheckContext& cx, const Span& span,
                                          const std::string& rest) {
  if ((cx.Word != "r" && cx.Word != "i") || rest.size() < 2 || rest[1] != '(') return std::nullopt;
  const std::string number = NumberAfterLetters(rest);
  if (cx.Word == "r") {
    const std::string hint = "ri(" + (number.empty() ? "90" : number) + ")";
    return WordAdvice{
        FindingKind::UnknownWord,
        Msg("'{word}' is not a command: to turn right, write {hint}.").With("hint", hint), hint};
  }
  const std::size_t close = rest.find(')');
  const std::size_t brace =
      close == std::string::npos ? close : rest.find_first_not_of(" \t", close + 1);
  if (number.empty() || brace == std::string::npos || rest[brace] != '{') return std::nullopt;
  // The block up to its "}", which the run reads as words of their own.
  const std::string after = cx.Bytes->Read(span.SourceOffset + brace, 4096);
  std::uint64_t line = span.Place.Line, column = span.Place.Column + brace, depth = 0;
  const std::pair<std::uint64_t, std::uint64_t> from{line, column};
  for (const char c : after) {
    depth += c == '{';
    if (c == '}' && --depth == 0) {
      cx.Quiet.push_back({from, {line, column}});
      break;
    }
    column = c == '\n' ? 0 : column;
    line += c == '\n';
    ++column;
  }
  const std::string hint = "if(" + number + ")";
  return WordAdvice{
      FindingKind::UnknownWord,
      Msg("'{word}' is not a command: before a block, write {hint}.").With("hint", hint), hint};
}

// A line of words for people (a task's text, a name) that begins with this word, however long
// and whatever the run makes of its pieces: one finding for the whole line, whose hint passes
// over all of it, letters whole. The line's later words are this finding's.
bool WholeLineOfWords(CheckContext& cx, const Span& span) {
  const std::uint64_t lineStart = cx.Map.LineStart(span.Place.Line).value_or(span.SourceOffset);
  const std::string before = cx.Bytes->Read(lineStart, span.SourceOffset - lineStart);
  if (before.find_first_not_of(" \t") != std::string::npos) return false;
  std::string line = cx.Bytes->RestOfLine(span.SourceOffset, 4096);
  while (!line.empty() && IsBlank(static_cast<unsigned char>(line.back()))) line.pop_back();
  if (line.size() <= span.Text.size() || line.size() >= 4096) return false;
  const std::optional<WordAdvice> advice = AdviceForLine(line);
  if (!advice || advice->Kind != FindingKind::PlainWords || !advice->Hint) return false;
  const Span whole{span.SourceOffset, span.Place, line};
  Finding finding = cx.At(whole, advice->Kind, advice->Text);
  finding.Text.With("word", Shortened(line));
  finding.Hint = advice->Hint;
  finding.Note = cx.SwallowedNote();
  cx.Quiet.push_back({{span.Place.Line, span.Place.Column + 1},
                      {span.Place.Line, span.Place.Column + line.size() - 1}});
  cx.Report(std::move(finding));
  return true;
}

}  // namespace

// A sentence of two findings, written once.
Message LastNumberAgainMessage() {
  return Msg("It uses {number} again, the last number read.");
}

std::optional<std::string> CommandToWrite(const std::string& letters, const std::string& number,
                                          const std::string& colourNumbers) {
  if (const auto advice = AdviceForWord(letters, number, colourNumbers); advice && advice->Hint) {
    return advice->Hint;
  }
  if (letters == "c" && !colourNumbers.empty()) return "c(" + colourNumbers + ")";
  if (!number.empty() && letters == CommandPrefix(letters)) return letters + "(" + number + ")";
  return std::nullopt;
}

// Two or more words of at least two letters each, with a blank between: words written for
// people, not a command.
bool IsPlainWords(const std::string& text) {
  int words = 0;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t letters = 0;
    while (at + letters < text.size() &&
           (std::isalpha(static_cast<unsigned char>(text[at + letters])) ||
            static_cast<unsigned char>(text[at + letters]) >= 0x80)) {
      ++letters;
    }
    if (letters >= 2) ++words;
    at += std::max<std::size_t>(letters, 1);
  }
  return words >= 2 && text.find(' ') != std::string::npos &&
         text.find_first_of("=[") == std::string::npos;
}

// What to write for a line of words that the run takes for a command: a comment, a loop on one
// line, words for people. Its sentence quotes the line as {word}.
std::optional<WordAdvice> AdviceForLine(const std::string& text) {
  if (text.starts_with("//") || text[0] == '#' || text[0] == ';') {
    return WordAdvice{FindingKind::NoComments,
                      Msg("There are no comments: put '{word}' inside if(0){ }, or delete it."),
                      PassedOverByIf(text)};
  }
  if (const auto loop = WriteOutLoop(text)) {
    return WordAdvice{FindingKind::NoLoops,
                      MsgPlural("There are no loops: write the commands of '{word}' out {count} "
                                "time.",
                                "There are no loops: write the commands of '{word}' out {count} "
                                "times.",
                                static_cast<std::uint64_t>(loop->Times)),
                      loop->Commands};
  }
  if (IsPlainWords(text)) {
    return WordAdvice{FindingKind::PlainWords,
                      Msg("'{word}' is not a command: put it inside if(0){ }, or delete it."),
                      PassedOverByIf(text)};
  }
  return std::nullopt;
}

// A note in brackets at a line's start or after a command, "(okno)" or "(plot)": the run reads
// its words as words, and one that begins like a command as that command. Said once for the
// whole note; the note's other words are part of it.
bool CheckBracketNote(CheckContext& cx) {
  const std::uint64_t start = cx.Map.SourceOffset(cx.WordOffset);
  if (start < cx.NoteEnd) return true;
  // Most words follow a ')': only a '(' or a blank before the word can begin a note.
  const std::optional<unsigned char> justBefore =
      start > 0 ? cx.Bytes->At(start - 1) : std::optional<unsigned char>();
  if (!justBefore || (*justBefore != '(' && !IsBlank(*justBefore))) return false;
  if (*justBefore == '\n') return false;  // the word begins its line
  const SourcePlace place = cx.Map.At(cx.WordOffset);
  if (place.Column < 2 || start < place.Column - 1) return false;
  // Only the few bytes before the word are looked at, so that a long line costs no more.
  const std::uint64_t lineStart = start - std::min<std::uint64_t>(place.Column - 1, 64);
  const bool fromLineStart = lineStart == start - (place.Column - 1);
  const std::string before = cx.Bytes->Read(lineStart, static_cast<std::size_t>(start - lineStart));
  std::size_t open = before.size();
  while (open > 0 && IsBlank(static_cast<unsigned char>(before[open - 1]))) --open;
  if (open == 0 || before[open - 1] != '(') return false;
  --open;
  std::size_t previous = open;
  while (previous > 0 && IsBlank(static_cast<unsigned char>(before[previous - 1]))) --previous;
  if (previous > 0 ? std::string(")}{").find(before[previous - 1]) == std::string::npos
                   : !fromLineStart) {
    return false;
  }
  const std::string rest = cx.Bytes->RestOfLine(start, 256);
  const std::size_t close = rest.find(')');
  if (close == std::string::npos || rest.substr(0, close).find('(') != std::string::npos ||
      !std::isalpha(static_cast<unsigned char>(rest[0]))) {
    return false;
  }
  std::string inner = rest.substr(0, close);
  while (!inner.empty() && IsBlank(static_cast<unsigned char>(inner.back()))) inner.pop_back();
  const Span note{lineStart + open,
                  {place.Line, place.Column - (before.size() - open)},
                  before.substr(open) + rest.substr(0, close + 1)};
  cx.NoteEnd = start + close;
  // A note of one word pays for itself with its ')'; one of more words costs a ')' for each.
  if (inner.find_first_of(" \t,") != std::string::npos) {
    cx.AddCause(CauseKind::Word, Shortened(note.Text), place.Line);
  }
  const std::string command = cx.Unknown ? "" : std::string(CommandPrefix(LeadingLetters(cx.Word)));
  Finding finding = cx.At(
      note, FindingKind::NoComments,
      command.empty()
          ? Msg("There are no notes: put '{word}' inside if(0){ }, or delete it.")
          : Msg("'{word}' is read as the command {command}: put it inside if(0){ }, or delete "
                "it.")
                .With("command", command));
  finding.Text.With("word", Shortened(note.Text));
  finding.Hint = PassedOverByIf(inner);
  if (!command.empty() && command != "c" && command != "if" && cx.NumberCount > 0 &&
      !cx.Numbers[0].Read) {
    finding.Note = cx.NoteAt(note, LastNumberAgainMessage().With("number", cx.Numbers[0].Value));
  }
  cx.Report(std::move(finding));
  return true;
}

void CheckUnknownWord(CheckContext& cx) {
  if (cx.AfterUnknown && LooksLikeNumber(cx.Word)) return;  // the number of the word before
  const Span span = cx.WordSpan();
  const std::string& text = span.Text;
  if (text.empty() || text[0] == '\0') {
    cx.AddCause(CauseKind::Character, CodePointName(0), span.Place.Line);
    Finding finding = cx.At(span, FindingKind::UnknownWord,
                            Msg("An invisible character ({code}) stands here: save the file as "
                                "plain text.")
                                .With("code", CodePointName(0)));
    finding.Note = cx.NoteAt(span, DoesNothingMessage());
    return cx.Report(std::move(finding));
  }
  const std::string rest = cx.Bytes->RestOfLine(span.SourceOffset, 64);
  const std::string word = Shortened(text);
  cx.AddCause(CauseKind::Word, word, span.Place.Line);
  // A list's number at a line's start: the finding on the numbered lines says it once.
  if (cx.LinesNumbered && LooksLikeNumber(text) &&
      LineNumberLength(cx.Bytes->RestOfLine(cx.Map.LineStart(span.Place.Line).value_or(0), 16)) >=
          span.Place.Column) {
    return;
  }
  const std::string letters = FoldedLetters(text);
  const std::string number = NumberAfterLetters(rest);
  const WrittenNumbers written = ColourNumbersAfterLetters(rest);
  const std::string colourNumbers =
      written.Count == 3 ? written.Numbers[0] + "," + written.Numbers[1] + "," + written.Numbers[2]
                         : "";
  // A hint with its number replaces the word with the "(...)" after it on its line.
  auto withParentheses = [&](Finding finding) {
    const Span command = cx.CommandSpan(cx.WordOffset);
    if (finding.Hint && finding.Hint->find('(') != std::string::npos &&
        command.Text.size() > text.size() && command.Text.starts_with(text) &&
        command.Text[text.size()] == '(') {
      finding.Place.EndColumn = finding.Place.Column + command.Text.size() - 1;
    }
    return finding;
  };
  auto report = [&](FindingKind kind, Message message, std::optional<std::string> hint = {},
                    std::optional<FindingNote> note = {}) {
    Finding finding = cx.At(span, kind, std::move(message.With("word", word)));
    finding.Hint = std::move(hint);
    finding.Note = note ? std::move(note) : cx.SwallowedNote();
    cx.Report(withParentheses(std::move(finding)));
  };

  // "to square ... end" of another turtle language: its "end" belongs to the same mistake.
  if (letters == "to" && text.size() > 3 && IsBlank(static_cast<unsigned char>(text[2]))) {
    cx.Procedure = true;
    return report(FindingKind::NoProcedures,
                  Msg("'{word}' is not a command: there are no procedures, so write the "
                      "commands out."));
  }
  if (cx.Procedure && letters == "end" && text.size() == 3) return;
  if (WholeLineOfWords(cx, span)) return;
  if (const auto advice = AdviceForLine(text)) {
    // Put inside if(0){ } only where it stands between commands: elsewhere it may be the rest
    // of a command ("c(#ff0000)" after a word that took the "c(").
    std::string before =
        span.Place.Column > 64
            ? std::string("?")
            : cx.Bytes->Read(span.SourceOffset - (span.Place.Column - 1), span.Place.Column - 1);
    while (!before.empty() && IsBlank(static_cast<unsigned char>(before.back()))) before.pop_back();
    const bool betweenCommands =
        before.empty() || before.back() == ')' || before.back() == '}' || before.back() == '{';
    const bool keptByIf = advice->Kind != FindingKind::NoLoops;
    return report(advice->Kind, advice->Text,
                  keptByIf && !betweenCommands ? std::nullopt : advice->Hint);
  }
  if (std::isupper(static_cast<unsigned char>(text[0]))) {
    std::optional<std::string> hint;
    if (const auto advice = AdviceForWord(letters, number, colourNumbers); advice && advice->Hint) {
      hint = advice->Hint;
    } else if (const std::string command(CommandPrefix(letters)); !command.empty()) {
      hint = command == "c" && !colourNumbers.empty() ? "c(" + colourNumbers + ")"
             : number.empty()                         ? command
                                                      : command + "(" + number + ")";
    }
    if (hint) {
      return report(FindingKind::CapitalLetters,
                    Msg("'{word}' is in capitals, but commands are small letters: write {hint}.")
                        .With("hint", *hint),
                    hint);
    }
  }
  if (const auto advice = AdviceForWord(letters, number, colourNumbers)) {
    return report(advice->Kind, advice->Text, advice->Hint);
  }
  if (text.find('=') != std::string::npos) {
    return report(FindingKind::NoVariables,
                  Msg("There are no variables: write the number itself instead of '{word}'."));
  }
  if (cx.Word == "1" && rest.size() > 1 && rest[1] == '(') {
    std::string asTurn = rest;  // the 1 read as the l it stands for
    asTurn[0] = 'l';
    const std::string turn = NumberAfterLetters(asTurn);
    return report(FindingKind::UnknownWord,
                  Msg("The digit 1 stands for the letter l: write {command}.")
                      .With("command", "l(" + (turn.empty() ? "90" : turn) + ")"),
                  "l");
  }
  if (const auto shortCommand = OneLetterForTwo(cx, span, rest)) {
    return report(FindingKind::UnknownWord, std::move(shortCommand->Text), shortCommand->Hint);
  }
  if (LooksLikeNumber(cx.Word)) {
    return report(FindingKind::UnknownWord, Msg("'{word}' is a number with no command before it."),
                  {}, cx.NoteAt(span, DoesNothingMessage()));
  }
  report(FindingKind::UnknownWord,
         Msg("'{word}' is not a command: the commands are f, l, ri, p, c and if."));
}

// A word of another language that begins with a command's letters runs as that command
// ("pravo(90)" is a pen 90 wide).
bool CheckOtherWordRunsAsCommand(CheckContext& cx) {
  if (CommandPrefix(cx.Word).size() == cx.Word.size()) return false;  // the command's name alone
  const Span span = cx.WordSpan();
  const std::string letters = FoldedLetters(span.Text);
  const std::string command(CommandPrefix(letters));
  if (command.empty() || letters.size() == command.size()) return false;
  const auto advice =
      AdviceForWord(letters, NumberAfterLetters(cx.Bytes->RestOfLine(span.SourceOffset, 64)));
  if (!advice || !advice->Hint || advice->Hint->starts_with(command)) return false;
  const Span whole = cx.CommandSpan(cx.WordOffset);
  const bool withParentheses = whole.Text.size() > span.Text.size() &&
                               whole.Text.starts_with(span.Text) &&
                               whole.Text[span.Text.size()] == '(';
  Finding finding = cx.At(withParentheses ? whole : span, FindingKind::UnknownWord,
                          Msg("'{word}' is read as the command {command}, not as meant: write "
                              "{hint}.")
                              .With("word", Shortened(span.Text))
                              .With("command", command)
                              .With("hint", *advice->Hint));
  finding.Hint = advice->Hint;
  cx.Report(std::move(finding));
  return true;
}
