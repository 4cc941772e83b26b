// The checks of one word once the run has carried it out: what it is, what it took and what
// stood right after it in the source.
#include <algorithm>
#include <cctype>

#include "CheckText.h"
#include "KeyboardSlips.h"
#include "LookAlikeCharacters.h"
#include "LoopWriting.h"
#include "OtherLanguageWords.h"
#include "ProgramCheck.h"
#include "RunContext.h"

namespace {

bool HasHighByte(const std::string& text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  }
  return false;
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

// What to write for a word of letters followed by a number ("fd", "100": "f(100)"), where that
// is known.
std::optional<std::string> CommandToWrite(const std::string& letters, const std::string& number);

// The command a word begins with, as the run dispatches it: "ri", "f", ...; "" for none.
// The view is of the names' own text, never of letters, and asks for no memory: it is taken for
// nearly every word.
std::string_view CommandPrefix(std::string_view letters) {
  if (letters.starts_with("if")) return "if";
  if (letters.starts_with("ri")) return "ri";
  constexpr std::string_view kOneLetter = "lpfc";
  const std::size_t at = letters.empty() ? std::string_view::npos : kOneLetter.find(letters[0]);
  return at == std::string_view::npos ? std::string_view() : kOneLetter.substr(at, 1);
}

std::optional<std::string> CommandToWrite(const std::string& letters, const std::string& number) {
  if (const auto advice = AdviceForWord(letters, number); advice && advice->Hint) {
    return advice->Hint;
  }
  if (!number.empty() && letters == CommandPrefix(letters)) return letters + "(" + number + ")";
  return std::nullopt;
}

// The text inside an if(0){ }, which passes over it unread: the way to keep words in a program.
// None where the text holds a character that would end the block or the if early.
std::optional<std::string> PassedOverByIf(const std::string& text) {
  if (text.find_first_of("(){}") != std::string::npos) return std::nullopt;
  return "if(0){ " + text + " }";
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

// The sentence on a character that looks like another: the character, its code point and what
// to type instead.
Message LookAlikeMessage(const LookAlike& look, const std::string& character, char32_t code) {
  const std::string instead = look.Instead;
  Message message =
      instead.empty()  ? Msg("'{character}' ({code}) does not belong in a program: delete it.")
      : instead == " " ? Msg("A special blank ({code}) stands here: type an ordinary blank.")
                       : Msg("'{character}' ({code}) looks like '{instead}' but is another "
                             "character: type '{instead}'.");
  return message.With("character", character)
      .With("code", CodePointName(code))
      .With("instead", instead);
}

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

// The value of decimal digits, held at a bound past any 32-bit number.
std::uint64_t DecimalValue(const std::string& digits) {
  std::uint64_t value = 0;
  for (const char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    value = std::min<std::uint64_t>(value * 10 + static_cast<std::uint64_t>(c - '0'), 1ull << 40);
  }
  return value;
}

}  // namespace

void ProgramCheck::CheckWord(const RunContext& run) {
  const int reportedBefore = reported_;
  if (cut_) {
    Finding finding = At(WordSpan(), FindingKind::WordCut,
                         Msg("This word is longer than 255 letters: make it shorter."));
    // TRANSLATORS: what is counted are bytes of UTF-8, so a letter with an accent counts twice.
    finding.Note = NoteAt(WordSpan(), Msg("A letter with an accent counts as two; only the first "
                                          "letters decide what the word does."));
    Report(std::move(finding));
  }
  if (!IsPlainName()) {
    if (CheckBracketNote()) return;
    if (CheckCharacters()) return;
    if (unknown_) {
      CheckUnknownWord();
      if (reported_ > reportedBefore) ReportRunOnLines();
      return;
    }
    if (word_[0] == '{' || word_[0] == '}') return;
    if (!cut_ && CheckRunTogether()) return;
    if (!cut_ && CheckOtherWordRunsAsCommand()) return;
  }
  const char command = word_[0];
  if (command == 'c') {
    CheckColour();
  } else if (numberCount_ > 0 && !numbers_[0].Read) {
    CheckMissingNumber(run);
  }
  for (int i = 0; i < numberCount_; ++i) {
    if (numbers_[i].Read) CheckNumber(numbers_[i]);
  }
  if (numberCount_ > 0 && numbers_[numberCount_ - 1].Read) {
    CheckAfterNumber(run, numbers_[numberCount_ - 1]);
  }
  if (command == 'i' && numberCount_ > 0 && numbers_[0].Read && numbers_[0].Value >= 2) {
    const Span span = CommandSpan(wordOffset_);
    Finding finding = At(span, FindingKind::IfNotALoop,
                         Msg("'{word}' carries out the commands in its { } only once.")
                             .With("word", Shortened(span.Text)));
    finding.Note =
        NoteAt(span, Msg("There are no loops: to repeat commands, write them out as many times."));
    // Where its { } stands whole on the line, the hint writes the commands out as many times.
    const std::string rest = bytes_->RestOfLine(span.SourceOffset, 1024);
    std::size_t open = span.Text.size();
    while (open < rest.size() && IsBlank(static_cast<unsigned char>(rest[open]))) ++open;
    const std::size_t close =
        open < rest.size() && rest[open] == '{' ? rest.find('}', open) : std::string::npos;
    const std::int32_t times = numbers_[0].Value;
    if (close != std::string::npos && times <= 20) {
      std::string body = rest.substr(open + 1, close - open - 1);
      while (!body.empty() && IsBlank(static_cast<unsigned char>(body.back()))) body.pop_back();
      while (!body.empty() && IsBlank(static_cast<unsigned char>(body.front()))) body.erase(0, 1);
      if (!body.empty() && body.find('{') == std::string::npos) {
        std::string written = body;
        for (std::int32_t i = 1; i < times; ++i) written += " " + body;
        finding.Hint = written;
        finding.Place.EndColumn = finding.Place.Column + close;
      }
    }
    Report(std::move(finding));
  }
  if (passedOver_) {
    const auto [blockFollows, endReached] = *passedOver_;
    const std::string word = Shortened(CommandSpan(wordOffset_).Text);
    std::optional<Message> message;
    if (!blockFollows && endReached) {
      message = Msg("'{word}' has no '{' after it, so the rest of the program is skipped.");
    } else if (!blockFollows) {
      message = Msg("'{word}' has no '{' right after it: all up to the next {...} is skipped.");
    } else if (endReached) {
      message = Msg("'{word}' skips its { }, which no '}' closes: the rest is skipped too.");
    }
    if (message) Report(At(WordSpan(), FindingKind::IfPassesOver, message->With("word", word)));
  }
}

// A command's name alone, in step with its source and after no '(' or blank, as most words are:
// the checks of a word's own letters (a note in brackets, its characters, a word run on or
// another language's word) cannot find anything in it, and are passed over.
bool ProgramCheck::IsPlainName() const {
  if (cut_ || unknown_ || word_.empty() || CommandPrefix(word_).size() != word_.size()) {
    return false;
  }
  if (word_.size() > 1 && !map_.InStep(wordOffset_, word_.size())) return false;
  const std::uint64_t start = map_.SourceOffset(wordOffset_);
  if (start < noteEnd_) return false;
  const std::optional<unsigned char> before =
      start > 0 ? bytes_->At(start - 1) : std::optional<unsigned char>();
  return !before || *before == '\n' || (*before != '(' && !IsBlank(*before));
}

// A note in brackets at a line's start or after a command, "(okno)" or "(plot)": the run reads
// its words as words, and one that begins like a command as that command. Said once for the
// whole note; the note's other words are part of it.
bool ProgramCheck::CheckBracketNote() {
  const std::uint64_t start = map_.SourceOffset(wordOffset_);
  if (start < noteEnd_) return true;
  // Most words follow a ')': only a '(' or a blank before the word can begin a note.
  const std::optional<unsigned char> justBefore =
      start > 0 ? bytes_->At(start - 1) : std::optional<unsigned char>();
  if (!justBefore || (*justBefore != '(' && !IsBlank(*justBefore))) return false;
  if (*justBefore == '\n') return false;  // the word begins its line
  const SourcePlace place = map_.At(wordOffset_);
  if (place.Column < 2 || start < place.Column - 1) return false;
  // Only the few bytes before the word are looked at, so that a long line costs no more.
  const std::uint64_t lineStart = start - std::min<std::uint64_t>(place.Column - 1, 64);
  const bool fromLineStart = lineStart == start - (place.Column - 1);
  const std::string before = bytes_->Read(lineStart, static_cast<std::size_t>(start - lineStart));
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
  const std::string rest = bytes_->RestOfLine(start, 256);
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
  noteEnd_ = start + close;
  // A note of one word pays for itself with its ')'; one of more words costs a ')' for each.
  if (inner.find_first_of(" \t,") != std::string::npos) {
    AddCause(CauseKind::Word, Shortened(note.Text), place.Line);
  }
  const std::string command = unknown_ ? "" : std::string(CommandPrefix(LeadingLetters(word_)));
  Finding finding =
      At(note, FindingKind::NoComments,
         command.empty()
             ? Msg("There are no notes: put '{word}' inside if(0){ }, or delete it.")
             : Msg("'{word}' is read as the command {command}: put it inside if(0){ }, or delete "
                   "it.")
                   .With("command", command));
  finding.Text.With("word", Shortened(note.Text));
  finding.Hint = PassedOverByIf(inner);
  if (!command.empty() && command != "c" && command != "if" && numberCount_ > 0 &&
      !numbers_[0].Read) {
    finding.Note = NoteAt(
        note,
        Msg("It uses {number} again, the last number read.").With("number", numbers_[0].Value));
  }
  Report(std::move(finding));
  return true;
}

// A character in the word that looks like another, or an accented letter in a word that is no
// command.
bool ProgramCheck::CheckCharacters() {
  if (!HasHighByte(word_)) return false;
  const Span span = WordSpan();
  bool found = false;
  for (std::size_t at = 0; at < span.Text.size();) {
    const auto character = DecodeUtf8(span.Text, at);
    if (!character || character->CodePoint < 0x80) {
      ++at;
      continue;
    }
    if (!unknown_ && IsBesideBracketKey(character->CodePoint) &&
        at == CommandPrefix(LeadingLetters(span.Text)).size()) {
      Finding finding = At(span, FindingKind::WrongParen,
                           Msg("'{mark}' stands where '(' belongs: write '('.")
                               .With("mark", span.Text.substr(at, character->Length)));
      finding.Place.Column = span.Place.Column + at;
      finding.Place.EndColumn = finding.Place.Column + character->Length - 1;
      finding.Hint = "(";
      finding.Note =
          FindingNote{finding.Place, Msg("So '{word}' is one word, and its number is lost.")
                                         .With("word", Shortened(span.Text))};
      Report(std::move(finding));
      return true;
    }
    const LookAlike* look = FindLookAlike(character->CodePoint);
    // A pupil's own word with accents is told what to write instead, by the word.
    if (!look && unknown_ &&
        (AdviceForWord(FoldedLetters(span.Text), "") || IsPlainWords(span.Text))) {
      return found;
    }
    const bool accented = !found && !look && unknown_ && IsAccentedLetter(character->CodePoint);
    if (!look && !accented) {
      at += character->Length;
      continue;
    }
    const std::string written = span.Text.substr(at, character->Length);
    Finding finding = At(span, FindingKind::LookAlikeCharacter, Message{});
    finding.Place.Column = span.Place.Column + at;
    finding.Place.EndColumn = finding.Place.Column + character->Length - 1;
    const std::string code = CodePointName(character->CodePoint);
    const FindingPlace place = finding.Place;
    if (character->CodePoint == 0xFEFF && span.SourceOffset + at == 0) {
      finding.Text = Msg("An invisible character ({code}) stands at the start of the file: "
                         "delete it.")
                         .With("code", code);
      finding.Note =
          FindingNote{place, Msg("Some editors write it; because of it, '{word}' is not a command.")
                                 .With("word", Shortened(span.Text.substr(character->Length)))};
      finding.Hint = "";
    } else {
      finding.Text =
          accented ? Msg("'{character}' ({code}) has an accent, but commands use only a to z.")
                         .With("character", written)
                         .With("code", code)
                   : LookAlikeMessage(*look, written, character->CodePoint);
      finding.Note = FindingNote{
          place, (unknown_ ? Msg("So '{word}' is not a command, and nothing happens here.")
                           : Msg("So '{word}' does not do what it shows."))
                     .With("word", Shortened(span.Text))};
      if (!accented) finding.Hint = look->Instead;
    }
    // Every look-alike of the word has its own finding, so that mending them all mends the
    // word; the first one tells what became of it.
    if (found) {
      finding.Note.reset();
    } else {
      AddCause(CauseKind::Character, code, span.Place.Line);
    }
    const bool wordWhole = accented || character->CodePoint == 0xFEFF;
    Report(std::move(finding));
    if (wordWhole) return true;
    found = true;
    at += character->Length;
  }
  return found;
}

void ProgramCheck::CheckUnknownWord() {
  if (afterUnknown_ && LooksLikeNumber(word_)) return;  // the number of the word before
  const Span span = WordSpan();
  const std::string& text = span.Text;
  if (text.empty() || text[0] == '\0') {
    AddCause(CauseKind::Character, CodePointName(0), span.Place.Line);
    Finding finding = At(span, FindingKind::UnknownWord,
                         Msg("An invisible character ({code}) stands here: save the file as "
                             "plain text.")
                             .With("code", CodePointName(0)));
    finding.Note = NoteAt(span, Msg("It is read as a word that does nothing."));
    return Report(std::move(finding));
  }
  const std::string rest = bytes_->RestOfLine(span.SourceOffset, 64);
  const std::string word = Shortened(text);
  AddCause(CauseKind::Word, word, span.Place.Line);
  // A list's number at a line's start: the finding on the numbered lines says it once.
  if (numberedLines_ && LooksLikeNumber(text) &&
      LineNumberLength(bytes_->RestOfLine(map_.LineStart(span.Place.Line).value_or(0), 16)) >=
          span.Place.Column) {
    return;
  }
  const std::string letters = FoldedLetters(text);
  const std::string number = NumberAfterLetters(rest);
  // A hint with its number replaces the word with the "(...)" after it on its line.
  auto withParentheses = [&](Finding finding) {
    const Span command = CommandSpan(wordOffset_);
    if (finding.Hint && finding.Hint->find('(') != std::string::npos &&
        command.Text.size() > text.size() && command.Text.starts_with(text) &&
        command.Text[text.size()] == '(') {
      finding.Place.EndColumn = finding.Place.Column + command.Text.size() - 1;
    }
    return finding;
  };
  auto report = [&](FindingKind kind, Message message, std::optional<std::string> hint = {},
                    std::optional<FindingNote> note = {}) {
    Finding finding = At(span, kind, std::move(message.With("word", word)));
    finding.Hint = std::move(hint);
    finding.Note = note ? std::move(note) : SwallowedNote();
    Report(withParentheses(std::move(finding)));
  };

  // "to square ... end" of another turtle language: its "end" belongs to the same mistake.
  if (letters == "to" && text.size() > 3 && IsBlank(static_cast<unsigned char>(text[2]))) {
    procedure_ = true;
    return report(FindingKind::NoProcedures,
                  Msg("'{word}' is not a command: there are no procedures, so write the "
                      "commands out."));
  }
  if (procedure_ && letters == "end" && text.size() == 3) return;
  if (const auto advice = AdviceForLine(text)) {
    // Put inside if(0){ } only where it stands between commands: elsewhere it may be the rest
    // of a command ("c(#ff0000)" after a word that took the "c(").
    std::string before =
        span.Place.Column > 64
            ? std::string("?")
            : bytes_->Read(span.SourceOffset - (span.Place.Column - 1), span.Place.Column - 1);
    while (!before.empty() && IsBlank(static_cast<unsigned char>(before.back()))) before.pop_back();
    const bool betweenCommands =
        before.empty() || before.back() == ')' || before.back() == '}' || before.back() == '{';
    const bool keptByIf = advice->Kind != FindingKind::NoLoops;
    return report(advice->Kind, advice->Text,
                  keptByIf && !betweenCommands ? std::nullopt : advice->Hint);
  }
  if (std::isupper(static_cast<unsigned char>(text[0]))) {
    std::optional<std::string> hint;
    if (const auto advice = AdviceForWord(letters, number); advice && advice->Hint) {
      hint = advice->Hint;
    } else if (const std::string command(CommandPrefix(letters)); !command.empty()) {
      hint = number.empty() ? command : command + "(" + number + ")";
    }
    if (hint) {
      return report(FindingKind::CapitalLetters,
                    Msg("'{word}' is in capitals, but commands are small letters: write {hint}.")
                        .With("hint", *hint),
                    hint);
    }
  }
  if (const auto advice = AdviceForWord(letters, number)) {
    return report(advice->Kind, advice->Text, advice->Hint);
  }
  if (text.find('=') != std::string::npos) {
    return report(FindingKind::NoVariables,
                  Msg("There are no variables: write the number itself instead of '{word}'."));
  }
  if (word_ == "1" && rest.size() > 1 && rest[1] == '(') {
    const std::string turn = NumberAfterLetters("l" + rest.substr(1));
    return report(FindingKind::UnknownWord,
                  Msg("The digit 1 stands for the letter l: write {command}.")
                      .With("command", "l(" + (turn.empty() ? "90" : turn) + ")"),
                  "l");
  }
  if (LooksLikeNumber(word_)) {
    return report(FindingKind::UnknownWord, Msg("'{word}' is a number with no command before it."),
                  {}, NoteAt(span, Msg("It is read as a word that does nothing.")));
  }
  report(FindingKind::UnknownWord,
         Msg("'{word}' is not a command: the commands are f, l, ri, p, c and if."));
}

// A word of another language that begins with a command's letters runs as that command
// ("pravo(90)" is a pen 90 wide).
bool ProgramCheck::CheckOtherWordRunsAsCommand() {
  if (CommandPrefix(word_).size() == word_.size()) return false;  // the command's name alone
  const Span span = WordSpan();
  const std::string letters = FoldedLetters(span.Text);
  const std::string command(CommandPrefix(letters));
  if (command.empty() || letters.size() == command.size()) return false;
  const auto advice =
      AdviceForWord(letters, NumberAfterLetters(bytes_->RestOfLine(span.SourceOffset, 64)));
  if (!advice || !advice->Hint || advice->Hint->starts_with(command)) return false;
  const Span whole = CommandSpan(wordOffset_);
  const bool withParentheses = whole.Text.size() > span.Text.size() &&
                               whole.Text.starts_with(span.Text) &&
                               whole.Text[span.Text.size()] == '(';
  Finding finding = At(withParentheses ? whole : span, FindingKind::UnknownWord,
                       Msg("'{word}' is read as the command {command}, not as meant: write "
                           "{hint}.")
                           .With("word", Shortened(span.Text))
                           .With("command", command)
                           .With("hint", *advice->Hint));
  finding.Hint = advice->Hint;
  Report(std::move(finding));
  return true;
}

// A command word whose "(" is missing runs into the next word: blanks and line breaks go.
bool ProgramCheck::CheckRunTogether() {
  if (!WordRunsOn()) return false;
  const std::uint64_t continuation = WordContinuation();
  const Span span = WordSpan();
  const std::string letters = LeadingLetters(span.Text);
  const std::string number = NumberAfterLetters(span.Text);
  std::optional<std::string> hint = CommandToWrite(letters, number);
  if (!hint && span.Text.find('[') != std::string::npos) {
    // Square brackets for parentheses.
    hint = span.Text;
    for (char& c : *hint) c = c == '[' ? '(' : c == ']' ? ')' : c;
  }
  Finding finding = At(
      span, FindingKind::MissingOpenParen,
      hint
          ? Msg("'{word}' has no '(' and runs into what follows: write {hint}.").With("hint", *hint)
          : Msg("'{word}' has no '(' and runs into what follows."));
  finding.Text.With("word", Shortened(span.Text));
  finding.Hint = hint;
  const std::string glued = Shortened(word_);
  if (continuation != wordOffset_) {
    const Span lost = CommandSpan(continuation);
    finding.Note = NoteAt(lost, Msg("The run reads '{glued}', swallowing '{word}' on line {line}.")
                                    .With("glued", glued)
                                    .With("word", Shortened(lost.Text))
                                    .With("line", static_cast<std::int64_t>(lost.Place.Line)));
  } else if (numberCount_ > 0 && numbers_[0].Read) {
    const Span taken = NumberSpan(numbers_[0]);
    finding.Note =
        NoteAt(taken, Msg("The run reads '{glued}', which takes {number} from line {line}.")
                          .With("glued", glued)
                          .With("number", numbers_[0].Value)
                          .With("line", static_cast<std::int64_t>(taken.Place.Line)));
  } else {
    finding.Note =
        NoteAt(span, Msg("The run reads '{glued}', which finds no number.").With("glued", glued));
  }
  Report(std::move(finding));
  ReportRunOnLines();
  return true;
}

// The later lines a run-on word takes in ("fd 100" then "rt 90"): each that is a command
// without its "(" is a mistake of its own, so that mending every finding mends them all.
void ProgramCheck::ReportRunOnLines() {
  std::vector<std::uint64_t> lineStarts;
  for (std::uint64_t i = 1; i < word_.size(); ++i) {
    if (map_.At(wordOffset_ + i).Line != map_.At(wordOffset_ + i - 1).Line) lineStarts.push_back(i);
  }
  for (std::size_t n = 0; n < lineStarts.size(); ++n) {
    const std::uint64_t i = lineStarts[n];
    const std::uint64_t start = map_.SourceOffset(wordOffset_ + i);
    // A whole line taken in, such as a comment or words for people, is said as its own word is.
    if (n + 1 < lineStarts.size()) {
      const Span whole = SpanAt(wordOffset_ + i, start + 4096);
      if (const auto advice = whole.Text.empty() ? std::nullopt : AdviceForLine(whole.Text)) {
        Finding finding = At(whole, advice->Kind, advice->Text);
        finding.Text.With("word", Shortened(whole.Text));
        finding.Hint = advice->Hint;
        Report(std::move(finding));
        continue;
      }
    }
    // The line's piece as written: its letters, the blanks after them and its number.
    const std::string line = bytes_->RestOfLine(start, 64);
    // The swallowed command's key beside the brackets where its '(' belongs ("riú90)").
    const std::size_t commandLength = LeadingLetters(line).size();
    if (n + 1 == lineStarts.size() && commandLength > 0) {
      const auto mark = DecodeUtf8(line, commandLength);
      if (mark && IsBesideBracketKey(mark->CodePoint)) {
        Finding finding = At(SpanAt(wordOffset_ + i, start + commandLength + mark->Length),
                             FindingKind::WrongParen,
                             Msg("'{mark}' stands where '(' belongs: write '('.")
                                 .With("mark", line.substr(commandLength, mark->Length)));
        finding.Place.Column += commandLength;
        finding.Hint = "(";
        Report(std::move(finding));
        continue;
      }
    }
    std::size_t length = 0;
    while (length < line.size() && std::isalpha(static_cast<unsigned char>(line[length]))) ++length;
    const std::string letters = LeadingLetters(line);
    if (letters.empty()) continue;
    while (length < line.size() && (line[length] == ' ' || line[length] == '\t')) ++length;
    if (length < line.size() && (line[length] == '-' || line[length] == '+')) ++length;
    while (length < line.size() && std::isdigit(static_cast<unsigned char>(line[length]))) ++length;
    const Span piece = SpanAt(wordOffset_ + i, start + length);
    const std::optional<std::string> hint = CommandToWrite(letters, NumberAfterLetters(piece.Text));
    if (!hint) continue;
    Finding finding = At(piece, FindingKind::MissingOpenParen,
                         Msg("'{word}' has no '(' and runs into what follows: write {hint}.")
                             .With("word", Shortened(piece.Text))
                             .With("hint", *hint));
    finding.Hint = hint;
    Report(std::move(finding));
  }
}

void ProgramCheck::CheckColour() {
  int read = 0;
  for (int i = 0; i < numberCount_; ++i) read += numbers_[i].Read ? 1 : 0;
  const Span span = CommandSpan(wordOffset_);
  if (read == 0) {
    const std::string rest = bytes_->RestOfLine(span.SourceOffset, 64);
    const auto open = rest.find('(');
    std::string name = open == std::string::npos ? "" : rest.substr(open + 1);
    name = name.substr(0, name.find(')'));
    while (!name.empty() && IsBlank(static_cast<unsigned char>(name.back()))) name.pop_back();
    while (!name.empty() && IsBlank(static_cast<unsigned char>(name.front()))) name.erase(0, 1);
    std::string lower;
    for (const char c : name)
      lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::optional<std::string> colour =
        ColourCommandFor(name.starts_with("#") ? lower : FoldedLetters(name));
    Finding finding = At(
        span, colour ? FindingKind::ColourName : FindingKind::MissingNumber,
        colour
            ? Msg("'{word}' needs three numbers from 0 to 255: write {hint}.").With("hint", *colour)
            : Msg("'{word}' needs three numbers from 0 to 255, for red, green and blue."));
    finding.Text.With("word", Shortened(span.Text));
    finding.Hint = colour;
    finding.Note =
        NoteAt(span, name.empty() ? Msg("The colour stays as it was.")
                                  : Msg("The colour stays as it was, and '{name}' is read as a "
                                        "word that does nothing.")
                                        .With("name", Shortened(name)));
    if (!name.empty() && !std::isdigit(static_cast<unsigned char>(name[0]))) {
      nextLeftOver_ = true;
      AddCause(CauseKind::Word, Shortened(name), span.Place.Line);
    }
    return Report(std::move(finding));
  }
  if (read == 1 && numberCount_ == 3) {
    const std::string written = NumberSpan(numbers_[0]).Text;
    if (written.size() == 8 && (written.starts_with("0x") || written.starts_with("0X"))) {
      const auto rgb = static_cast<std::uint32_t>(numbers_[0].Value);
      const std::string hint = "c(" + std::to_string((rgb >> 16) & 0xFF) + "," +
                               std::to_string((rgb >> 8) & 0xFF) + "," +
                               std::to_string(rgb & 0xFF) + ")";
      Finding finding = At(span, FindingKind::ColourName,
                           Msg("'{word}' is one number, but a colour is three: write {hint}.")
                               .With("word", Shortened(span.Text))
                               .With("hint", hint));
      finding.Hint = hint;
      finding.Note =
          NoteAt(span, Msg("All of it goes into red, so the colour is not the one meant."));
      return Report(std::move(finding));
    }
  }
  if (read < numberCount_) {
    Finding finding =
        At(span, FindingKind::MissingNumber,
           (read == 1 ? Msg("'{word}' has only one number: a colour needs three, for red, green "
                            "and blue.")
                      : Msg("'{word}' has only two numbers: a colour needs three, for red, green "
                            "and blue."))
               .With("word", Shortened(span.Text)));
    finding.Note = NoteAt(
        span, read == 1
                  ? Msg("So green stays {green}, and blue is 0.").With("green", numbers_[1].Value)
                  : Msg("So blue is 0."));
    Report(std::move(finding));
  }
  if (!limited_.empty()) {
    Message message =
        limited_.size() == 1
            ? Msg("A colour's numbers go from 0 to 255: {value} becomes {limited}.")
        : limited_.size() == 2
            ? Msg("A colour's numbers go from 0 to 255: {value} becomes {limited}, {value2} "
                  "becomes {limited2}.")
            : Msg("A colour's numbers go from 0 to 255: {value} becomes {limited}, {value2} "
                  "becomes {limited2}, {value3} becomes {limited3}.");
    const char* const kNames[][2] = {
        {"value", "limited"}, {"value2", "limited2"}, {"value3", "limited3"}};
    for (std::size_t i = 0; i < limited_.size() && i < 3; ++i) {
      message.With(kNames[i][0], limited_[i].first).With(kNames[i][1], limited_[i].second);
    }
    Report(At(span, FindingKind::ColourRange, std::move(message)));
  }
}

void ProgramCheck::CheckMissingNumber(const RunContext& run) {
  const Span word = WordSpan();
  const std::int32_t last = numbers_[0].Value;
  const int next = run.Reader.PeekChar();
  if (next >= 0x80) {
    const std::uint64_t at = run.Reader.Offset();
    const Span character = SpanAt(at, map_.SourceOffset(at) + 4);
    const auto decoded = DecodeUtf8(character.Text, 0);
    const std::string after = bytes_->RestOfLine(character.SourceOffset, 64);
    if (const auto digits = DigitsTypedWithoutShift(after)) {
      Finding finding =
          At(SpanAt(at, character.SourceOffset + digits->Length), FindingKind::TypedWithoutShift,
             Msg("'{word}' are letters, not digits: hold Shift and write {hint}.")
                 .With("word", after.substr(0, digits->Length))
                 .With("hint", digits->Digits));
      finding.Hint = digits->Digits;
      finding.Note = NoteAt(word, Msg("So '{word}' finds no number and uses {number} again, the "
                                      "last number read.")
                                      .With("word", Shortened(word.Text))
                                      .With("number", last));
      nextLeftOver_ = true;
      AddCause(CauseKind::Word, after.substr(0, digits->Length), character.Place.Line);
      return Report(std::move(finding));
    }
    if (const LookAlike* look = decoded ? FindLookAlike(decoded->CodePoint) : nullptr) {
      Finding finding = At(
          character, FindingKind::LookAlikeCharacter,
          LookAlikeMessage(*look, character.Text.substr(0, decoded->Length), decoded->CodePoint));
      finding.Place.EndColumn = finding.Place.Column + decoded->Length - 1;
      finding.Hint = look->Instead;
      finding.Note = NoteAt(word, Msg("So '{word}' finds no number and uses {number} again, the "
                                      "last number read.")
                                      .With("word", Shortened(word.Text))
                                      .With("number", last));
      nextLeftOver_ = true;
      AddCause(CauseKind::Character, CodePointName(decoded->CodePoint), character.Place.Line);
      return Report(std::move(finding));
    }
  }
  const std::string after = bytes_->RestOfLine(SourceEnd(wordOffset_, word_.size()), 16);
  const auto open = after.find_first_not_of(" \t");
  if (open != std::string::npos && after[open] == '(' && open + 1 < after.size() &&
      std::isalpha(static_cast<unsigned char>(after[open + 1]))) {
    const Span command = CommandSpan(wordOffset_);
    nextLeftOver_ = true;
    AddCause(CauseKind::Word, Shortened(command.Text), command.Place.Line);
    Finding finding = At(command, FindingKind::NoVariables,
                         Msg("There are no variables: write a number in '{word}'.")
                             .With("word", Shortened(command.Text)));
    finding.Note = NoteAt(command, Msg("It uses {number} again, the last number read, and the "
                                       "name does nothing.")
                                       .With("number", last));
    return Report(std::move(finding));
  }
  Finding finding = At(
      word, FindingKind::MissingNumber,
      Msg("'{word}' has no number: write one in its brackets.").With("word", Shortened(word.Text)));
  finding.Note =
      NoteAt(word, Msg("It uses {number} again, the last number read.").With("number", last));
  Report(std::move(finding));
}

// A number as it was written: a leading zero that makes it octal, or more than 32 bits.
void ProgramCheck::CheckNumber(const NumberRead& number) {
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
  const Span span = NumberSpan(number);
  std::string digits = span.Text;
  if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.erase(0, 1);
  if (digits.size() < 2) return;
  if (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    const auto significant = digits.find_first_not_of('0', 2);
    if (significant == std::string::npos || digits.size() - significant <= 8) return;
    Finding finding = At(span, FindingKind::NumberTooBig,
                         Msg("'{word}' is too big: write at most 8 digits after 0x.")
                             .With("word", Shortened(span.Text)));
    finding.Note = NoteAt(span, Msg("It becomes {number}.").With("number", number.Value));
    return Report(std::move(finding));
  }
  if (digits[0] == '0') {
    const std::string written = std::to_string(DecimalValue(digits));
    std::string hint = span.Text.substr(0, span.Text.size() - digits.size()) +
                       digits.substr(digits.find_first_not_of('0') == std::string::npos
                                         ? digits.size() - 1
                                         : digits.find_first_not_of('0'));
    const std::string value = std::to_string(number.Value);
    if (written == value || "-" + written == value) return;
    Finding finding = At(span, FindingKind::OctalNumber,
                         Msg("'{word}' begins with 0: write it without the 0, as {hint}.")
                             .With("word", Shortened(span.Text))
                             .With("hint", hint));
    // TRANSLATORS: a number with a leading 0 is read in base 8 (octal).
    finding.Note = NoteAt(span, Msg("A number that begins with 0 is counted in eights: it is "
                                    "{number}, not {written}.")
                                    .With("number", number.Value)
                                    .With("written", written));
    finding.Hint = hint;
    return Report(std::move(finding));
  }
  const bool negative = span.Text[0] == '-';
  if (DecimalValue(digits) <= 2147483647ull + (negative ? 1 : 0)) return;
  Finding finding = At(span, FindingKind::NumberTooBig,
                       Msg("'{word}' is too big: a number can be at most 2147483647.")
                           .With("word", Shortened(span.Text)));
  finding.Note = NoteAt(span, Msg("It becomes {number}.").With("number", number.Value));
  Report(std::move(finding));
}

// What stands right after a command's last number: a ")" comes first where the program is
// right; anything glued to the number is a mistake, told by the source byte that follows it.
void ProgramCheck::CheckAfterNumber(const RunContext& run, const NumberRead& number) {
  const int next = run.Reader.PeekChar();
  if (next == ' ' && word_[0] != 'c') return CheckDecimalComma(number);
  if (next == TTextReader::kEnd || next == 0 || IsBlank(next)) return;
  const std::uint64_t afterDigits = SourceEnd(number.Begin, number.End - number.Begin);
  const Span command = SpanAt(wordOffset_, afterDigits);
  if (map_.SourceOffset(number.End) != afterDigits) {
    // Blanks or a line break were dropped between the number and the next word.
    return MissingCloseParen(command);
  }
  const std::string rest = bytes_->RestOfLine(afterDigits, 32);
  if (rest.empty()) return;
  const auto glued = static_cast<unsigned char>(rest[0]);
  const Span written = NumberSpan(number);
  Finding finding = At(SpanAt(number.End, afterDigits + 1), FindingKind::WrongParen, Message{});
  auto notClosed = [&] {
    return FindingNote{finding.Place,
                       Msg("So '{word}' is not closed, and the program has one ')' too few.")
                           .With("word", Shortened(command.Text))};
  };
  if (glued == ']' || glued == ';' || glued == '}') {
    const std::string mark(1, static_cast<char>(glued));
    finding.Text = Msg("'{mark}' stands where ')' belongs: write ')'.").With("mark", mark);
    finding.Note = notClosed();
    finding.Hint.emplace(1, ')');
    AddCause(CauseKind::WrongMark, mark, finding.Place.Line);
    nextLeftOver_ = true;
    return Report(std::move(finding));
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
      AddCause(CauseKind::Word, "\u00B0", finding.Place.Line);
      leftOverFinding_ = LeftOver{std::move(finding), "\u00B0", wordOffset_};
      nextLeftOver_ = true;
      return;
    }
    if (const LookAlike* look = decoded ? FindLookAlike(decoded->CodePoint) : nullptr) {
      finding.Kind = FindingKind::LookAlikeCharacter;
      finding.Place.EndColumn = finding.Place.Column + decoded->Length - 1;
      finding.Text = LookAlikeMessage(*look, rest.substr(0, decoded->Length), decoded->CodePoint);
      finding.Note = notClosed();
      finding.Hint = look->Instead;
      AddCause(CauseKind::Character, CodePointName(decoded->CodePoint), finding.Place.Line);
      nextLeftOver_ = true;
      return Report(std::move(finding));
    }
    if (decoded && IsBesideBracketKey(decoded->CodePoint)) {
      const std::string mark = rest.substr(0, decoded->Length);
      finding.Place.EndColumn = finding.Place.Column + decoded->Length - 1;
      finding.Text = Msg("'{mark}' stands where ')' belongs: write ')'.").With("mark", mark);
      finding.Note = notClosed();
      finding.Hint.emplace(1, ')');
      AddCause(CauseKind::WrongMark, mark, finding.Place.Line);
      nextLeftOver_ = true;
      return Report(std::move(finding));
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
        word_[0] == 'p' && number.Value == 0 &&
        rest.substr(1, restLength - 1).find_first_not_of('0') != std::string::npos;
    finding.Hint = liftsThePen ? "1" : written.Text;
    finding.Text =
        (glued == '.' ? Msg("'{word}' has a decimal point, but numbers are whole: write {hint}.")
                      : Msg("'{word}' has a decimal comma, but numbers are whole: write {hint}."))
            .With("hint", *finding.Hint);
  } else if (std::isdigit(glued) && digits.starts_with("0")) {
    wholeNumber = true;
    extend([](unsigned char c) { return std::isdigit(c) != 0; });
    all = written.Text + rest.substr(0, restLength);
    finding.Kind = FindingKind::OctalNumber;
    finding.Hint = std::to_string(DecimalValue(all.substr(
        all.find_first_of("123456789") == std::string::npos ? all.size() - 1
                                                            : all.find_first_of("123456789"))));
    finding.Text = Msg("'{word}' begins with 0: write it without the 0, as {hint}.")
                       .With("hint", *finding.Hint);
  } else if (glued == 'O' || glued == 'o') {
    extend([](unsigned char c) { return std::isdigit(c) || c == 'O' || c == 'o'; });
    all = written.Text + rest.substr(0, restLength);
    std::string meant = all;
    for (char& c : meant) c = (c == 'O' || c == 'o') ? '0' : c;
    finding.Kind = FindingKind::LetterInNumber;
    finding.Text =
        Msg("'{word}' has the letter O where a zero belongs: write {meant}.").With("meant", meant);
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
      return MissingCloseParen(command);
    }
    all = written.Text + rest.substr(0, restLength);
    finding.Kind = FindingKind::UnitAfterNumber;
    finding.Text = Msg("'{word}' has a unit, but numbers have none: delete '{rest}'.")
                       .With("rest", Shortened(rest.substr(0, restLength)));
    finding.Hint = "";
  } else {
    all = command.Text;
    finding.Kind = FindingKind::WrongParen;
    finding.Text = Msg("'{mark}' after '{word}' stands where ')' belongs: write ')'.")
                       .With("mark", Shortened(rest.substr(0, restLength)));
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
  AddCause(CauseKind::Word, Shortened(rest.substr(0, restLength)), finding.Place.Line);
  leftOverFinding_ = LeftOver{std::move(finding), rest.substr(0, restLength), wordOffset_};
  nextLeftOver_ = true;
}

// A command whose ")" is missing: reported once the run shows what that did.
void ProgramCheck::MissingCloseParen(const Span& command) {
  Finding finding = At(command, FindingKind::MissingParen,
                       Msg("'{word}' is missing its ')': write {hint}.")
                           .With("word", Shortened(command.Text))
                           .With("hint", command.Text + ")"));
  finding.Hint = command.Text + ")";
  pendingParens_.push_back({std::move(finding), wordOffset_});
  AddCause(CauseKind::MissingParen, Shortened(command.Text), command.Place.Line);
}

// "f(10,5)": a comma in a command that takes one number leaves the rest over as a word.
void ProgramCheck::CheckDecimalComma(const NumberRead& number) {
  const std::uint64_t afterDigits = SourceEnd(number.Begin, number.End - number.Begin);
  const std::string rest = bytes_->RestOfLine(afterDigits, 16);
  if (rest.size() < 2 || rest[0] != ',' || !std::isdigit(static_cast<unsigned char>(rest[1]))) {
    return;
  }
  std::size_t length = 1;
  while (length < rest.size() && std::isdigit(static_cast<unsigned char>(rest[length]))) ++length;
  const Span written = NumberSpan(number);
  Finding finding = At(SpanAt(number.Begin, afterDigits + length), FindingKind::DecimalNumber,
                       Msg("'{word}' has a decimal comma, but numbers are whole: write {hint}.")
                           .With("word", Shortened(written.Text + rest.substr(0, length)))
                           .With("hint", written.Text));
  finding.Hint = written.Text;
  const std::string leftOver = rest.substr(1, length - 1);
  AddCause(CauseKind::Word, Shortened(leftOver), finding.Place.Line);
  leftOverFinding_ = LeftOver{std::move(finding), leftOver, wordOffset_};
  nextLeftOver_ = true;
}

// The rest of a mistake has been read as the next word (or, with no run, never was): what it
// did is the finding's note.
void ProgramCheck::CompleteLeftOver(const RunContext* run) {
  LeftOver leftOver = std::move(*leftOverFinding_);
  leftOverFinding_.reset();
  Finding& finding = leftOver.Base;
  Message note;
  if (!run) {
    note = Msg("'{rest}' is left over, but the program ends before it.");
  } else if (unknown_) {
    note = Msg("'{rest}' is left over and read as a word that does nothing.");
  } else if (word_[0] == '{' || word_[0] == '}') {
    note = Msg("'{rest}' is left over and read as a brace.");
  } else {
    const std::int32_t value = numberCount_ > 0 ? numbers_[0].Value : 0;
    note = ReadAsCommand(word_[0], value).With("number", value);
  }
  finding.Note = FindingNote{finding.Place, note.With("rest", Shortened(leftOver.Rest))};
  Report(std::move(finding), leftOver.Word);
}
