// The checks of one word once the run has carried it out: what it is, what it took and what
// stood right after it in the source.
#include <cctype>

#include "CheckText.h"
#include "LookAlikeCharacters.h"
#include "OtherLanguageWords.h"
#include "ProgramCheck.h"
#include "RunContext.h"

namespace {

const char* const kCommands = " (commands: f, l, ri, p, c, if)";
// Indexed like a colour's numbers_: 0 is red, 1 green, 2 blue.
const char* const kComponents[] = {"red", "green", "blue"};
const char* const kRunOut = "every word the run reads, even one that does nothing, uses up a ')'";

bool HasHighByte(const std::string& text) {
  for (const char c : text) {
    // Where char is signed, a byte such as 0xC3 is negative and would never reach 0x80 without the
    // cast.
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  }
  return false;
}

// What a command did with the number it took, in a few words.
std::string EffectOf(char command, std::int32_t value) {
  // The command is given by its first letter alone, so 'r' stands for "ri" and 'i' for "if". A pen
  // of 0 or less counts as lifted.
  const std::string number = std::to_string(value);
  switch (command) {
    case 'f':
      return "a move of " + number;
    case 'l':
      return "a turn left by " + number;
    case 'r':
      return "a turn right by " + number;
    case 'p':
      return value > 0 ? "a pen " + number + " wide" : "the pen lifted";
    case 'i':
      return "an if with " + number;
    default:
      return "a colour";
  }
}

// The command a word begins with, as the run dispatches it: "ri", "f", ...; "" for none.
std::string CommandPrefix(const std::string& letters) {
  // Only the beginning counts: "forward" gives "f" and "right" gives "ri", but "red" gives "",
  // because an r without an i after it is no command.
  if (letters.starts_with("if")) return "if";
  if (letters.starts_with("ri")) return "ri";
  if (!letters.empty() && std::string("lpfc").find(letters[0]) != std::string::npos) {
    return letters.substr(0, 1);
  }
  return "";
}

// What the one-letter name of a look-alike character's stand-in says.
std::string LooksLike(const LookAlike& look) {
  const std::string instead = look.Instead;
  if (instead.empty()) return "is no part of the language";
  if (instead == " ") return "looks like a blank but is not one";
  return "looks like '" + instead + "' but is not one";
}

std::string TypeInstead(const LookAlike& look) {
  const std::string instead = look.Instead;
  if (instead.empty()) return "leave it out";
  if (instead == " ") return "type an ordinary blank";
  return "type '" + instead + "' instead";
}

// The value of decimal digits, held at a bound past any 32-bit number.
std::uint64_t DecimalValue(const std::string& digits) {
  std::uint64_t value = 0;
  for (const char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    // The bound of 2 to the 40th keeps value * 10 + 9 far inside 64 bits, so digits of whatever
    // length cannot overflow, and it is still plainly larger than a 32-bit number.
    value = std::min<std::uint64_t>(value * 10 + static_cast<std::uint64_t>(c - '0'), 1ull << 40);
  }
  return value;
}

}  // namespace

void ProgramCheck::CheckWord(const RunContext& run) {
  // This finding does not end the checks: the first letters still choose a command, so its numbers
  // are looked at as usual. Only CheckRunTogether is left out for a cut word.
  if (cut_) {
    Report(At(WordSpan(), "word-cut",
              "this word is longer than 255 characters, so it is cut there; only its first "
              "letters decide what it does"));
  }
  // From here the checks go from the most telling cause to the least, and one that explains the
  // whole word returns. Without these returns a single mistake would be reported again through its
  // consequences, for example an accented word once for its letter and once as unknown.
  if (CheckCharacters()) return;
  if (unknown_) return CheckUnknownWord();
  const char command = word_[0];
  if (command == '{' || command == '}') return;
  if (!cut_ && CheckRunTogether()) return;
  // A colour takes several numbers and can lack some of them, so it has a check of its own; the
  // other commands are only asked for their first number.
  if (command == 'c') {
    CheckColour();
  } else if (numberCount_ > 0 && !numbers_[0].Read) {
    CheckMissingNumber(run);
  }
  for (int i = 0; i < numberCount_; ++i) {
    // A number that was not read holds a value carried over from before and has no digits of its
    // own in the source to look at.
    if (numbers_[i].Read) CheckNumber(numbers_[i]);
  }
  // Only the last number can be followed by the closing ')'. Where it was not read, the missing
  // number has been dealt with above.
  if (numberCount_ > 0 && numbers_[numberCount_ - 1].Read) {
    CheckAfterNumber(run, numbers_[numberCount_ - 1]);
  }
  // Only 2 and more suggest that a repeat was meant: if(3) is reported, while if(1) is an ordinary
  // way to run a block.
  if (command == 'i' && numberCount_ > 0 && numbers_[0].Read && numbers_[0].Value >= 2) {
    const Span span = CommandSpan(wordOffset_);
    Report(At(span, "if-not-a-loop",
              Quoted(span.Text) + " runs its block once, as it would for any number but 0: " +
                  "there are no loops, so to repeat commands, write them out as many times"));
  }
  // Set for an if whose block was not run. Of the four combinations three are reported; a block
  // that follows and is closed is the normal use of if(0) and stays silent.
  if (passedOver_) {
    const auto [blockFollows, endReached] = *passedOver_;
    const std::string word = Quoted(WordSpan().Text);
    if (!blockFollows && endReached) {
      Report(At(WordSpan(), "if-passes-over",
                word + " with 0 has no block after it and no '{' follows, so the rest of the "
                       "program is passed over"));
    } else if (!blockFollows) {
      Report(At(WordSpan(), "if-passes-over",
                word + " with 0 has no block right after it, so everything up to the next '{' "
                       "is passed over, and that block too"));
    } else if (endReached) {
      Report(At(WordSpan(), "if-passes-over",
                word + " with 0 passes over its block, which no '}' closes, so the rest of the "
                       "program is passed over"));
    }
  }
}

// A character in the word that looks like another, or an accented letter in a word that is no
// command.
bool ProgramCheck::CheckCharacters() {
  // The cheap test on the word as read spares decoding for plain ASCII words. The loop below then
  // goes through the word as it stands in the source, since the columns reported are those of the
  // source. A result of true ends the word's checks in CheckWord.
  if (!HasHighByte(word_)) return false;
  const Span span = WordSpan();
  for (std::size_t at = 0; at < span.Text.size();) {
    const auto character = DecodeUtf8(span.Text, at);
    if (!character || character->CodePoint < 0x80) {
      // A byte that cannot be decoded, or a plain ASCII one, is one step. A decoded character is
      // skipped by its whole length, so that its later bytes are not taken for the beginning of
      // another.
      ++at;
      continue;
    }
    const LookAlike* look = FindLookAlike(character->CodePoint);
    // An accent is worth a finding only where the word is no command; a look-alike character is
    // reported in a command too.
    const bool accented = !look && unknown_ && IsAccentedLetter(character->CodePoint);
    if (!look && !accented) {
      at += character->Length;
      continue;
    }
    Finding finding = At(span, "look-alike-character", "");
    // Columns count bytes and the end is inclusive: a character of 3 bytes at offset 2 of a word
    // in column 5 spans columns 7 to 9.
    finding.Column = span.Place.Column + at;
    finding.EndColumn = finding.Column + character->Length - 1;
    const std::string code = CodePointName(character->CodePoint);
    const std::string effect = unknown_
                                   ? Quoted(span.Text) + " is no command and nothing happens here"
                                   : Quoted(span.Text) + " does not do what it shows";
    // The mark is a byte order mark only at the very first byte of the source.
    if (character->CodePoint == 0xFEFF && span.SourceOffset + at == 0) {
      finding.Message = "the file begins with a byte order mark (" + code + " " + look->Name +
                        "), an invisible character some editors write, so " +
                        Quoted(span.Text.substr(character->Length)) +
                        " is no command and nothing happens here" +
                        ": save the file as UTF-8 without a byte order mark";
      // An empty hint is still a hint, to put nothing in the character's place; a finding without
      // advice leaves Hint unset.
      finding.Hint = "";
    } else if (accented) {
      finding.Message = "'" + span.Text.substr(at, character->Length) + "' (" + code +
                        ") is a letter with an accent, and commands are written with the letters "
                        "a to z, so " +
                        effect;
    } else {
      finding.Message = code + " " + look->Name + " " + LooksLike(*look) + ", so " + effect + ": " +
                        TypeInstead(*look);
      finding.Hint = look->Instead;
    }
    Report(std::move(finding));
    // Only the first such character of a word is reported. The text uses code and span, because
    // finding has been moved from.
    AddCause(code + OnLine(span) + ", as " + kRunOut);
    return true;
  }
  return false;
}

void ProgramCheck::CheckUnknownWord() {
  // In "forward 100" the finding for "forward" already covers the number, so "100" gets none of
  // its own.
  if (afterUnknown_ && LooksLikeNumber(word_)) return;  // the number of the word before
  const Span span = WordSpan();
  const std::string& text = span.Text;
  // UTF-16 stores a plain letter as two bytes, one of them zero ('f' is 0x66 and 0x00), so a
  // program saved that way is full of zero bytes. This also ensures that text[0] exists for the
  // tests below.
  if (text.empty() || text[0] == '\0') {
    AddCause("a zero byte" + OnLine(span) + ", as " + kRunOut);
    return Report(At(span, "unknown-word",
                     "a zero byte is read as a word that does nothing: the file is no plain "
                     "text here (saved as UTF-16, or not a program at all)"));
  }
  // The rest of the line begins with the word itself, not after it; the test for the digit 1
  // further down relies on that.
  const std::string rest = bytes_->RestOfLine(span.SourceOffset, 64);
  std::string swallowed;
  if (WordRunsOn()) {
    const std::uint64_t continuation = WordContinuation();
    // A continuation at the word's own offset means that nothing else was swallowed. Otherwise the
    // command found there is lost in this word, and most messages below add that.
    if (continuation != wordOffset_) {
      const Span lost = CommandSpan(continuation);
      swallowed = ", and it swallows " + Quoted(lost.Text) + OnLine(lost);
    }
  }
  AddCause(Quoted(text) + OnLine(span) + ", as " + kRunOut);
  const std::string letters = LeadingLetters(text);
  const std::string number = NumberAfterLetters(rest);
  // A hint with its number replaces the word with the "(...)" after it on its line.
  auto withParentheses = [&](Finding finding) {
    // With the word "forward", the source "forward(100)" and the hint "f(100)", the end moves from
    // column 7 to column 12. Replacing the word alone would leave "f(100)(100)". A hint without a
    // parenthesis, or a word not directly followed by one, keeps its span.
    const Span command = CommandSpan(wordOffset_);
    if (finding.Hint && finding.Hint->find('(') != std::string::npos &&
        command.Text.size() > text.size() && command.Text.starts_with(text) &&
        command.Text[text.size()] == '(') {
      finding.EndColumn = finding.Column + command.Text.size() - 1;
    }
    return finding;
  };

  // From here the first matching case reports and returns, so the order decides. Comment signs
  // come before the test for '=', so "//x=3" is explained as a comment and not as a variable.
  if (text.starts_with("//") || text[0] == '#' || text[0] == ';') {
    return Report(At(span, "no-comments",
                     "there are no comments: " + Quoted(text) +
                         " is read as a word that does nothing" + swallowed +
                         "; a note can stand inside if(0){ }, which passes over it"));
  }
  // The advice's own hint is preferred; otherwise one is built from the command the letters begin
  // with, so "f" with the number 100 gives "f(100)" and without a number just "f". With neither,
  // the word goes on to the cases below.
  if (std::isupper(static_cast<unsigned char>(text[0]))) {
    std::optional<std::string> hint;
    if (const auto advice = AdviceForWord(letters, number); advice && advice->Hint) {
      hint = advice->Hint;
    } else if (const std::string command = CommandPrefix(letters); !command.empty()) {
      hint = number.empty() ? command : command + "(" + number + ")";
    }
    if (hint) {
      Finding finding = At(span, "capital-letters",
                           Quoted(text) +
                               " is written in capitals, and commands are small letters, so "
                               "nothing happens here" +
                               swallowed + ": write " + *hint);
      finding.Hint = hint;
      return Report(withParentheses(std::move(finding)));
    }
  }
  if (const auto advice = AdviceForWord(letters, number)) {
    const char* kind = "unknown-word";
    // The kind is chosen by how the advice's message begins. If that wording is changed where the
    // advice is written and not here, the finding quietly falls back to "unknown-word".
    if (advice->Message.starts_with("there are no loops")) kind = "no-loops";
    if (advice->Message.starts_with("there is no else")) kind = "no-else";
    if (advice->Message.starts_with("there are no variables")) kind = "no-variables";
    Finding finding = At(span, kind,
                         Quoted(text) + " is not a command, so nothing happens here" + swallowed +
                             ": " + advice->Message);
    finding.Hint = advice->Hint;
    return Report(withParentheses(std::move(finding)));
  }
  // Comes after the advice, so a word that has advice of its own keeps it even with a '=' in it.
  if (text.find('=') != std::string::npos) {
    return Report(At(span, "no-variables",
                     "there are no variables: " + Quoted(text) +
                         " is read as a word that does nothing" + swallowed +
                         "; write the numbers themselves"));
  }
  if (word_ == "1" && rest.size() > 1 && rest[1] == '(') {
    // NumberAfterLetters wants letters first, so the 1 is replaced by the l that was meant:
    // "1(45)" becomes "l(45)" and gives 45. With no number there the message shows 90 as an
    // example. The hint is only "l", as the span covers only the digit. This case must stay before
    // the one for plain numbers, which would take the "1" as well.
    const std::string turn = NumberAfterLetters("l" + rest.substr(1));
    Finding finding = At(span, "unknown-word",
                         "the digit 1 stands where the letter l belongs, so nothing happens "
                         "here: write l(" +
                             (turn.empty() ? "90" : turn) + ")");
    finding.Hint = "l";
    return Report(std::move(finding));
  }
  if (LooksLikeNumber(word_)) {
    return Report(At(span, "unknown-word",
                     Quoted(text) +
                         " is a number that no command takes, so it is read as a word "
                         "and nothing happens here" +
                         std::string(kCommands)));
  }
  Report(At(span, "unknown-word",
            Quoted(text) + " is not a command, so nothing happens here" + swallowed + kCommands));
}

// A command word whose "(" is missing runs into the next word: blanks and line breaks go.
bool ProgramCheck::CheckRunTogether() {
  // A word that does not run on is left to the number checks. When this reports, CheckWord stops,
  // because the numbers the command took belong to other text and would only give misleading
  // findings.
  if (!WordRunsOn()) return false;
  const std::uint64_t continuation = WordContinuation();
  const Span span = WordSpan();
  const std::string letters = LeadingLetters(span.Text);
  const std::string number = NumberAfterLetters(span.Text);
  std::optional<std::string> hint;
  // Three sources for the hint, tried in order: the advice for the word, the letters with the
  // number glued to them, and square brackets turned into round ones. If none fits, the finding
  // goes out without a hint.
  if (const auto advice = AdviceForWord(letters, number); advice && advice->Hint) {
    hint = advice->Hint;
  } else if (!number.empty() && letters == CommandPrefix(letters)) {
    // The letters must be exactly a command: "f10" becomes "f(10)", but "fo10" gets no hint here,
    // because its command "f" is not all of its letters.
    hint = letters + "(" + number + ")";
  } else if (span.Text.find('[') != std::string::npos) {
    // Square brackets for parentheses.
    hint = span.Text;
    // "f[10]" becomes "f(10)"; the other characters stay.
    for (char& c : *hint) c = c == '[' ? '(' : c == ']' ? ')' : c;
  }
  // Shows where the run got its number. For "f 10" with "l(90)" on the next line, the f takes the
  // 90 as its move, and the turn is lost as a command.
  std::string took = "which finds no number";
  if (numberCount_ > 0 && numbers_[0].Read) {
    const Span taken = NumberSpan(numbers_[0]);
    took = "which takes " + std::to_string(numbers_[0].Value) + " from line " +
           std::to_string(taken.Place.Line) + " (" + EffectOf(word_[0], numbers_[0].Value) + ")";
  }
  std::string lost;
  if (continuation != wordOffset_) {
    const Span lostSpan = CommandSpan(continuation);
    lost = ", and " + Quoted(lostSpan.Text) + OnLine(lostSpan) + " is lost";
  }
  Finding finding =
      At(span, "missing-open-paren",
         Quoted(span.Text) +
             " has no '(', so the blanks and line breaks after it "
             "are dropped and it runs into what follows: the run "
             "reads the word " +
             Quoted(word_) + ", " + took + lost + (hint ? "; write " + *hint : std::string()));
  finding.Hint = hint;
  Report(std::move(finding));
  return true;
}

void ProgramCheck::CheckColour() {
  int read = 0;
  // The count serves below as the index of the first missing component, which holds because the
  // numbers are filled from red to blue.
  for (int i = 0; i < numberCount_; ++i) read += numbers_[i].Read ? 1 : 0;
  const Span span = CommandSpan(wordOffset_);
  if (read == 0) {
    const std::string rest = bytes_->RestOfLine(span.SourceOffset, 64);
    // Takes what stands between the parentheses: for "c( Red )" the name is "Red" once its blanks
    // are stripped. Without a ')' it reaches to the end of the text fetched, and without a '(' it
    // is empty.
    const auto open = rest.find('(');
    std::string name = open == std::string::npos ? "" : rest.substr(open + 1);
    name = name.substr(0, name.find(')'));
    while (!name.empty() && IsBlank(static_cast<unsigned char>(name.back()))) name.pop_back();
    while (!name.empty() && IsBlank(static_cast<unsigned char>(name.front()))) name.erase(0, 1);
    // The lookup gets small letters, while the messages quote the name as it was written.
    std::string lower;
    for (const char c : name)
      lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::optional<std::string> colour = ColourCommandFor(lower);
    Finding finding =
        At(span, colour ? "colour-name" : "missing-number",
           Quoted(span.Text) +
               " has no numbers: a colour is three numbers from 0 to 255, for its "
               "red, green and blue, so the colour stays as it was" +
               (name.empty() ? std::string()
                             : " and " + Quoted(name) + " is read as a word that does nothing") +
               (colour ? "; write " + *colour : std::string()));
    finding.Hint = colour;
    // A name is going to be read as the next word, so that word is announced as a left-over of
    // this mistake and given as a cause. Text that begins with a digit is not treated as a name.
    if (!name.empty() && !std::isdigit(static_cast<unsigned char>(name[0]))) {
      nextLeftOver_ = true;
      AddCause(Quoted(name) + OnLine(span) + ", as " + kRunOut);
    }
    return Report(std::move(finding));
  }
  if (read < numberCount_) {
    std::string missing;
    std::string outcome;
    // With only red given, the missing ones are "green and blue". Green is said to keep the value
    // it holds, but blue, index 2, is said to be 0.
    for (int i = read; i < numberCount_; ++i) {
      missing += (i == read               ? ""
                  : i + 1 == numberCount_ ? " and "
                                          : ", ") +
                 std::string(kComponents[i]);
      outcome += (i == read               ? ""
                  : i + 1 == numberCount_ ? " and "
                                          : ", ") +
                 std::string(kComponents[i]) +
                 (i == 2 ? " is 0" : " stays " + std::to_string(numbers_[i].Value));
    }
    Report(At(span, "missing-number",
              Quoted(span.Text) + " has no " + missing + " number, so " + outcome +
                  ": a colour is three numbers, for its red, green and blue"));
  }
  // Reached only when all components were read. Each pair holds the number written and the one
  // used in its place, such as 300 and 255.
  if (!limited_.empty()) {
    std::string changes;
    for (std::size_t i = 0; i < limited_.size(); ++i) {
      changes += (i == 0                     ? ""
                  : i + 1 == limited_.size() ? " and "
                                             : ", ") +
                 std::to_string(limited_[i].first) + " becomes " +
                 std::to_string(limited_[i].second);
    }
    Report(
        At(span, "colour-range", "colour component " + changes + " (components go from 0 to 255)"));
  }
}

// What stands where the number should be decides the finding: a look-alike character, a name in
// parentheses, or neither. In each case the command works with numbers_[0].Value, which still
// holds the last number read.
void ProgramCheck::CheckMissingNumber(const RunContext& run) {
  const Span word = WordSpan();
  const std::string last = std::to_string(numbers_[0].Value);
  const int next = run.Reader.PeekChar();
  // A byte from 0x80 up begins a character outside ASCII. One that cannot be decoded or is no
  // look-alike falls through to the cases below.
  if (next >= 0x80) {
    const std::uint64_t at = run.Reader.Offset();
    // UTF-8 needs at most 4 bytes for a character, so this span is long enough to decode it; the
    // end column is cut back to the real length afterwards.
    const Span character = SpanAt(at, map_.SourceOffset(at) + 4);
    const auto decoded = DecodeUtf8(character.Text, 0);
    if (const LookAlike* look = decoded ? FindLookAlike(decoded->CodePoint) : nullptr) {
      Finding finding =
          At(character, "look-alike-character",
             CodePointName(decoded->CodePoint) + " " + look->Name + " " + LooksLike(*look) +
                 ", so " + Quoted(word.Text) + " finds no number and uses " + last +
                 ", the last number read, and what follows is read as a word "
                 "that does nothing: " +
                 TypeInstead(*look));
      finding.EndColumn = finding.Column + decoded->Length - 1;
      finding.Hint = look->Instead;
      nextLeftOver_ = true;
      AddCause(CodePointName(decoded->CodePoint) + OnLine(character) + ", as " + kRunOut);
      return Report(std::move(finding));
    }
  }
  // Looks in the source just behind the word. In "f(size)" a '(' followed directly by a letter
  // shows that a name was used as a number.
  const std::string after = bytes_->RestOfLine(SourceEnd(wordOffset_, word_.size()), 16);
  const auto open = after.find_first_not_of(" \t");
  if (open != std::string::npos && after[open] == '(' && open + 1 < after.size() &&
      std::isalpha(static_cast<unsigned char>(after[open + 1]))) {
    const Span command = CommandSpan(wordOffset_);
    nextLeftOver_ = true;
    AddCause(Quoted(command.Text) + OnLine(command) + ", as " + kRunOut);
    return Report(At(command, "no-variables",
                     "there are no variables: " + Quoted(command.Text) +
                         " has no number, so it "
                         "uses " +
                         last +
                         ", the last number read, and the name is read as a word "
                         "that does nothing"));
  }
  Report(At(word, "missing-number",
            Quoted(word.Text) + " has no number, so it uses " + last + ", the last number read"));
}

// A number as it was written: a leading zero that makes it octal, or more than 32 bits.
void ProgramCheck::CheckNumber(const NumberRead& number) {
  // Only a number with fewer digits' worth of value than digits, or a long one, can be either:
  // the others are not read back from the source.
  // A negative number has its sign before its digits.
  const std::uint64_t length = number.End - number.Begin - (number.Value < 0 ? 1 : 0);
  // Widening to 64 bits before negating gives the magnitude of -2147483648 as well, which has no
  // positive counterpart in 32 bits.
  const std::uint64_t magnitude =
      number.Value < 0 ? 0ull - static_cast<std::uint64_t>(static_cast<std::int64_t>(number.Value))
                       : static_cast<std::uint64_t>(number.Value);
  // The smallest value with that many digits, 100 for three. "100" reaches it and needs no look,
  // while "010", which is 8, falls short and must begin with a zero. The bound stops the
  // multiplication before a very long number could overflow it.
  std::uint64_t smallest = 1;
  for (std::uint64_t i = 1; i < length && smallest < (1ull << 40); ++i) smallest *= 10;
  if (length < 2 || (length < 10 && magnitude >= smallest)) return;
  const Span span = NumberSpan(number);
  std::string digits = span.Text;
  if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.erase(0, 1);
  // A plus sign was counted in the length, so "+5" comes this far and is dropped here.
  if (digits.size() < 2) return;
  const std::string value = std::to_string(number.Value);
  if (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    // Leading zeros after the x do not count. Eight hexadecimal digits fill 32 bits exactly, so
    // only a ninth is too many.
    const auto significant = digits.find_first_not_of('0', 2);
    if (significant == std::string::npos || digits.size() - significant <= 8) return;
    return Report(At(span, "number-too-big",
                     Quoted(span.Text) +
                         " has more hexadecimal digits than a number can hold "
                         "(8 at most), so it becomes " +
                         value));
  }
  if (digits[0] == '0') {
    const std::string written = std::to_string(DecimalValue(digits));
    // Keeps the sign and drops the leading zeros, but leaves one digit where all are zeros: "-010"
    // gives "-10" and "000" gives "0".
    std::string hint = span.Text.substr(0, span.Text.size() - digits.size()) +
                       digits.substr(digits.find_first_not_of('0') == std::string::npos
                                         ? digits.size() - 1
                                         : digits.find_first_not_of('0'));
    // Up to 7 octal and decimal agree, so "007" is silent; "010" is 8 and not 10, and is reported.
    if (written == value || "-" + written == value) return;
    Finding finding = At(span, "octal-number",
                         Quoted(span.Text) +
                             " begins with 0, so it is read as an octal number "
                             "(counted in eights): it is " +
                             value + ", not " + written + "; write it without the leading 0");
    finding.Hint = hint;
    return Report(std::move(finding));
  }
  // The negative range reaches one further: -2147483648 still fits, 2147483648 does not.
  const bool negative = span.Text[0] == '-';
  if (DecimalValue(digits) <= 2147483647ull + (negative ? 1 : 0)) return;
  Report(At(span, "number-too-big",
            Quoted(span.Text) +
                " is more than a number can hold (2147483647 at most), so it "
                "becomes " +
                value));
}

// What stands right after a command's last number: a ")" comes first where the program is
// right; anything glued to the number is a mistake, told by the source byte that follows it.
void ProgramCheck::CheckAfterNumber(const RunContext& run, const NumberRead& number) {
  const int next = run.Reader.PeekChar();
  // The reader can show a blank where the source has a comma, so the source itself is asked. In a
  // colour commas belong between the numbers, and the check is left out.
  if (next == ' ' && word_[0] != 'c') return CheckDecimalComma(number);
  if (next == TTextReader::kEnd || next == 0 || IsBlank(next)) return;
  const std::uint64_t afterDigits = SourceEnd(number.Begin, number.End - number.Begin);
  const Span command = SpanAt(wordOffset_, afterDigits);
  // The two offsets differ when the run skipped source bytes after the digits. For "f(10" and
  // "l(90)" on the next line, the next byte read is the l, while the digits end on the line
  // before, so the ')' is missing and nothing is glued to the number.
  if (map_.SourceOffset(number.End) != afterDigits) {
    // Blanks or a line break were dropped between the number and the next word.
    Finding finding =
        At(command, "missing-paren", "the ')' of " + Quoted(command.Text) + " is missing");
    finding.Hint = command.Text + ")";
    // Put aside and not reported at once, unlike most findings here; the cause is still recorded
    // now.
    pendingParens_.push_back(std::move(finding));
    AddCause("the ')' missing after " + Quoted(command.Text) + OnLine(command));
    return;
  }
  const std::string rest = bytes_->RestOfLine(afterDigits, 32);
  if (rest.empty()) return;
  const auto glued = static_cast<unsigned char>(rest[0]);
  const Span written = NumberSpan(number);
  Finding finding = At(SpanAt(number.End, afterDigits + 1), "wrong-paren", "");
  // These marks stand in place of the ')', so the finding is complete and goes out at once. The
  // cases further down wait in leftOverFinding_ until the next word shows what the left-over did.
  if (glued == ']' || glued == ';' || glued == '}') {
    const std::string mark(1, static_cast<char>(glued));
    finding.Message = "'" + mark + "' stands where a ')' belongs, so " +
                      Quoted(command.Text + mark) +
                      " is not closed: the program has one ')' too few, and '" + mark +
                      "' is read as " + (glued == '}' ? "a brace" : "part of a word");
    finding.Hint.emplace(1, ')');
    AddCause("the '" + mark + "' that stands for a ')'" + OnLine(finding.Line));
    nextLeftOver_ = true;
    return Report(std::move(finding));
  }
  if (glued >= 0x80) {
    const auto decoded = DecodeUtf8(rest, 0);
    if (decoded && decoded->CodePoint == 0xB0) {
      finding.Kind = "unit-after-number";
      // The degree sign takes two bytes in UTF-8, so the span ends one column after it begins.
      finding.EndColumn = finding.Column + 1;
      finding.Message = Quoted(written.Text + "\u00B0") +
                        " has a degree sign, and numbers have none: the number is " +
                        std::to_string(number.Value) + ", and '\u00B0' is left over";
      finding.Hint = "";
      AddCause("the left-over '\u00B0'" + OnLine(finding.Line) + ", as " + kRunOut);
      leftOverFinding_ = LeftOver{std::move(finding), "\u00B0"};
      nextLeftOver_ = true;
      return;
    }
    if (const LookAlike* look = decoded ? FindLookAlike(decoded->CodePoint) : nullptr) {
      finding.Kind = "look-alike-character";
      finding.EndColumn = finding.Column + decoded->Length - 1;
      finding.Message = CodePointName(decoded->CodePoint) + " " + look->Name + " " +
                        LooksLike(*look) + ", so " + Quoted(command.Text) +
                        " is not closed and the program has one ')' too few: " + TypeInstead(*look);
      finding.Hint = look->Instead;
      AddCause(CodePointName(decoded->CodePoint) + OnLine(finding.Line));
      nextLeftOver_ = true;
      return Report(std::move(finding));
    }
  }
  // The first glued byte always belongs to the left-over; extend adds the bytes after it that fit,
  // and stops at the end of the text fetched.
  std::size_t restLength = 1;
  auto extend = [&](auto belongs) {
    while (restLength < rest.size() && belongs(static_cast<unsigned char>(rest[restLength]))) {
      ++restLength;
    }
  };
  std::string digits = written.Text;
  if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.erase(0, 1);
  bool wholeNumber = false;  // the hint replaces the number with what follows, not that alone
  if (glued == '.' || glued == ',') {
    // For "f(10.5)" the number is 10 and the left-over ".5". The hint "10" replaces both together,
    // so the span has to cover the number too.
    wholeNumber = true;
    extend([](unsigned char c) { return std::isdigit(c) != 0; });
    finding.Kind = "decimal-number";
    finding.Message = Quoted(written.Text + rest.substr(0, restLength)) + " has a decimal " +
                      (glued == '.' ? "point" : "comma") +
                      ", and numbers are whole: the number is " + std::to_string(number.Value) +
                      ", and " + Quoted(rest.substr(0, restLength)) + " is left over";
    finding.Hint = written.Text;
  } else if (std::isdigit(glued) && digits.starts_with("0")) {
    // In "019" the octal number ends after "01", with the value 1, and "9" is left over. The hint
    // reads all the digits as decimal without the leading zero, which gives 19.
    wholeNumber = true;
    extend([](unsigned char c) { return std::isdigit(c) != 0; });
    finding.Kind = "octal-number";
    const std::string all = written.Text + rest.substr(0, restLength);
    finding.Message = Quoted(all) +
                      " begins with 0, so it is read as an octal number (counted in "
                      "eights), where 8 and 9 are no digits: it is " +
                      std::to_string(number.Value) + ", and " + Quoted(rest.substr(0, restLength)) +
                      " is left over";
    finding.Hint = std::to_string(DecimalValue(all.substr(
        all.find_first_of("123456789") == std::string::npos ? all.size() - 1
                                                            : all.find_first_of("123456789"))));
  } else if (glued == 'O' || glued == 'o') {
    // Must come before the case for units, since O is a letter as well. For "1O0" the number is 1
    // and the left-over "O0"; the whole is meant as "100", and the hint is only "00", because the
    // 1 stays.
    extend([](unsigned char c) { return std::isdigit(c) || c == 'O' || c == 'o'; });
    std::string meant = written.Text + rest.substr(0, restLength);
    for (char& c : meant) c = (c == 'O' || c == 'o') ? '0' : c;
    finding.Kind = "letter-in-number";
    finding.Message = Quoted(written.Text + rest.substr(0, restLength)) +
                      " has the letter O where a zero belongs: the number ends before it, at " +
                      std::to_string(number.Value) + ", and " + Quoted(rest.substr(0, restLength)) +
                      " is left over";
    finding.Hint = meant.substr(written.Text.size());
  } else if (std::isalpha(glued)) {
    // For "10px" the left-over is "px", and the empty hint takes it away.
    extend([](unsigned char c) { return std::isalpha(c) != 0; });
    finding.Kind = "unit-after-number";
    finding.Message = Quoted(written.Text + rest.substr(0, restLength)) +
                      " has a unit after its number, and numbers have none: the number is " +
                      std::to_string(number.Value) + ", and " + Quoted(rest.substr(0, restLength)) +
                      " is left over";
    finding.Hint = "";
  } else {
    // Whatever else is glued on counts as one byte standing in the place of the ')'.
    finding.Kind = "wrong-paren";
    finding.Message = Quoted(std::string(1, rest[0])) + " after " + Quoted(command.Text) +
                      " stands where a ')' belongs, so the program has one ')' too few, and it "
                      "is left over";
    finding.Hint.emplace(1, ')');
  }
  // The end is counted from the left-over's column, so it must be set before the column moves back
  // to the number. With "f(10.5)" at column 1 the left-over begins in column 5 and ends in 6, and
  // then the beginning moves to 3, which covers "10.5".
  finding.EndColumn = finding.Column + restLength - 1;
  if (wholeNumber) finding.Column = written.Place.Column;
  // Must stay before the move below, as it still reads finding.Line.
  AddCause("the left-over " + Quoted(rest.substr(0, restLength)) + OnLine(finding.Line) + ", as " +
           kRunOut);
  leftOverFinding_ = LeftOver{std::move(finding), rest.substr(0, restLength)};
  nextLeftOver_ = true;
}

// "f(10,5)": a comma in a command that takes one number leaves the rest over as a word.
void ProgramCheck::CheckDecimalComma(const NumberRead& number) {
  const std::uint64_t afterDigits = SourceEnd(number.Begin, number.End - number.Begin);
  const std::string rest = bytes_->RestOfLine(afterDigits, 16);
  // Only a comma with a digit right after it is taken for a decimal comma; "f(10, 5)" is not
  // reported here.
  if (rest.size() < 2 || rest[0] != ',' || !std::isdigit(static_cast<unsigned char>(rest[1]))) {
    return;
  }
  std::size_t length = 1;
  while (length < rest.size() && std::isdigit(static_cast<unsigned char>(rest[length]))) ++length;
  const Span written = NumberSpan(number);
  // For "f(10,5)" the span covers "10,5" and the hint "10" replaces all of it. The left-over is
  // "5" without its comma, unlike a decimal point, which stays part of the left-over word.
  Finding finding = At(SpanAt(number.Begin, afterDigits + length), "decimal-number",
                       Quoted(written.Text + rest.substr(0, length)) +
                           " has a decimal comma, and numbers are whole: the number is " +
                           std::to_string(number.Value) + ", and " +
                           Quoted(rest.substr(1, length - 1)) + " is left over");
  finding.Hint = written.Text;
  AddCause("the left-over " + Quoted(rest.substr(1, length - 1)) + OnLine(finding.Line) + ", as " +
           kRunOut);
  leftOverFinding_ = LeftOver{std::move(finding), rest.substr(1, length - 1)};
  nextLeftOver_ = true;
}

// The rest of a mistake has been read as the next word (or, with no run, never was): what it
// did completes the finding.
void ProgramCheck::CompleteLeftOver(const RunContext* run) {
  // The caller must make sure that a finding is waiting, as it is taken without a test. It is
  // moved out and the field cleared first, so the same finding cannot be completed twice.
  LeftOver leftOver = std::move(*leftOverFinding_);
  leftOverFinding_.reset();
  Finding& finding = leftOver.Base;
  // Each branch continues the sentence that ended in "is left over", so those messages must end
  // without a full stop.
  if (!run) {
    finding.Message += ", but the run ends before it";
  } else if (unknown_) {
    finding.Message += " as a word that does nothing";
  } else if (word_[0] == '{' || word_[0] == '}') {
    finding.Message += " as a brace";
  } else {
    // In "f(10px)" the left-over "px" runs as the command p. If it finds no number of its own, it
    // uses the 10 again, and the message ends with "a pen 10 wide". For a colour the numbers are
    // not told.
    const bool took = numberCount_ > 0 && numbers_[0].Read;
    const std::int32_t value = numberCount_ > 0 ? numbers_[0].Value : 0;
    finding.Message +=
        " and read as the command '" + CommandPrefix(LeadingLetters(word_)) + "'" +
        (word_[0] == 'c' ? std::string()
         : took          ? " with " + std::to_string(value)
                : ", which uses " + std::to_string(value) + " again, the last number read") +
        ": " + EffectOf(word_[0], value);
  }
  Report(std::move(finding));
}
