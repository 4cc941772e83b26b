/*
 * Turns the events of a program's run into findings at places in its source. WordRead comes first
 * for a word and remembers it with its offset, because the events that follow carry no place of
 * their own and are reported against that word. Open braces wait on a stack of offsets until a '}'
 * takes them off, and Finish reports those left over. An early stop is reported once and keeps
 * Finish silent. The outcome is filled in along the way, so it is complete only after the run.
 */
#include "ProgramCheck.h"

#include <cctype>

#include "RunContext.h"

namespace {

const char* const kCommands = "(commands: f, l, ri, p, c, if)";

// The word as the message shows it: quoted, and shortened when long.
std::string Quoted(const std::string& word) {
  // Counted in bytes: a word of 24 is shown whole, one of 25 as its first 24 and "...".
  constexpr std::size_t kLongest = 24;
  return "'" + (word.size() > kLongest ? word.substr(0, kLongest) + "..." : word) + "'";
}

// Looks only at the start: "5abc" and "-5" count as numbers, a lone "-" does not. The casts keep
// isdigit from getting a negative char, for which it is undefined.
bool LooksLikeNumber(const std::string& word) {
  const auto first = static_cast<unsigned char>(word[0]);
  return std::isdigit(first) || ((first == '-' || first == '+') && word.size() > 1 &&
                                 std::isdigit(static_cast<unsigned char>(word[1])));
}

// Indexed by the `which` that Number is given, so the order must stay that of the numbers c takes.
const char* const kComponents[] = {"red", "green", "blue"};

}  // namespace

void ProgramCheck::Report(std::uint64_t offset, std::size_t length, const char* kind,
                          const std::string& message) {
  const SourcePlace place = map_.At(offset);
  std::uint64_t onLine = 1;
  // Grows the finding while the next byte stands one column further on the same line. A word of 3
  // bytes at column 5 ends with onLine at 3 and is reported as columns 5 to 7, both included; if
  // its third byte maps elsewhere, as 5 to 6.
  while (onLine < length &&
         map_.At(offset + onLine) == SourcePlace{place.Line, place.Column + onLine}) {
    ++onLine;
  }
  sink_.Add({place.Line, place.Column, place.Column + onLine - 1, kind, message, std::nullopt});
}

void ProgramCheck::WordRead(std::uint64_t offset, const char* word, bool cut) {
  // Stored before anything is reported, as ReportAtWord reads both. The word is copied, so it does
  // not depend on the caller's buffer.
  wordOffset_ = offset;
  word_ = word;
  if (cut) {
    Report(offset, word_.size(), "word-cut",
           "this word is longer than 255 characters, so it is cut there; only its first "
           "letters decide what it does");
  }
  if (word_[0] == '{') openBraces_.push_back(offset);
  if (word_[0] == '}') {
    if (openBraces_.empty()) {
      Report(offset, 1, "stray-brace",
             "'}' closes no block, so it does nothing here (but it still counts as a "
             "word)");
    } else {
      // A '}' closes the latest open '{', so the offsets left are those of blocks never closed.
      openBraces_.pop_back();
    }
  }
}

void ProgramCheck::UnknownWord() {
  if (LooksLikeNumber(word_)) {
    ReportAtWord("unknown-word",
                 Quoted(word_) +
                     " is a number that no command takes, so it is read as a word and "
                     "nothing happens here " +
                     kCommands);
  } else {
    ReportAtWord("unknown-word",
                 Quoted(word_) + " is not a command, so nothing happens here " + kCommands);
  }
}

// Only a number that was not read makes a finding; value is then what the command uses in its
// place. A missing green with value 40 is told as "green stays 40", while a missing blue is told
// as 0.
void ProgramCheck::Number(int which, std::int32_t value, bool read) {
  if (read) return;
  const std::string command = Quoted(word_);
  if (word_[0] == 'c') {
    const std::string component = kComponents[which];
    if (which == 2) {
      ReportAtWord("missing-number",
                   command + " has no " + component + " number, so " + component + " is 0");
    } else {
      ReportAtWord("missing-number", command + " has no " + component + " number, so " + component +
                                         " stays " + std::to_string(value));
    }
    return;
  }
  ReportAtWord("missing-number", command + " has no number, so it uses " + std::to_string(value) +
                                     ", the last number read");
}

void ProgramCheck::ComponentLimited(std::int32_t value, std::int32_t limited) {
  ReportAtWord("colour-limited", "colour component " + std::to_string(value) + " becomes " +
                                     std::to_string(limited) + " (components go from 0 to 255)");
}

// Of the four cases three are reported. A block that follows directly and is closed is an ordinary
// condition that did not hold, so it gives no finding.
void ProgramCheck::PassedOver(bool blockFollows, bool endReached) {
  if (!blockFollows && endReached) {
    ReportAtWord("passed-over", Quoted(word_) +
                                    " with 0 has no block after it and no '{' follows, so "
                                    "the rest of the program is passed over");
  } else if (!blockFollows) {
    ReportAtWord("passed-over", Quoted(word_) +
                                    " with 0 has no block right after it, so everything up "
                                    "to the next '{' is passed over, and that block too");
  } else if (endReached) {
    ReportAtWord("passed-over", Quoted(word_) +
                                    " with 0 passes over its block, which no '}' closes, so "
                                    "the rest of the program is passed over");
  }
}

void ProgramCheck::WordDone(const RunContext& run) {
  // Overwritten after each word with the run's total so far, so no adding up is needed here.
  outcome_.ForwardMoves = static_cast<std::uint64_t>(run.Turtle.MoveCount);
}

// Reports at the offset it is given, since ReportAtWord would point at the last word read. The
// length is 1 because the word that was not carried out is known only by where it starts.
void ProgramCheck::StoppedBefore(Stop reason, std::int32_t limit, std::uint64_t offset) {
  stoppedEarly_ = true;
  outcome_.Stop = reason == Stop::MoveLimit ? RunEnd::MoveLimit : RunEnd::ParenCount;
  outcome_.StopCount = limit;
  const std::string count = std::to_string(limit);
  if (reason == Stop::MoveLimit) {
    Report(offset, 1, "move-limit",
           "the move limit, " + count +
               ", stops the program here: this and the later commands are not carried "
               "out");
  } else {
    Report(offset, 1, "paren-count",
           "the program has " + count + " ')', so only " + count +
               " words are read, and braces count as words: this and the later commands "
               "are not carried out");
  }
}

void ProgramCheck::Finish() {
  // Braces open at an early stop may well be closed in the part that was not read, so they are not
  // called unclosed.
  if (stoppedEarly_) return;  // what follows the stop is reported already
  for (const std::uint64_t offset : openBraces_) {
    Report(offset, 1, "unclosed-brace",
           "'{' is still open when the program ends: no '}' closes it");
  }
}
