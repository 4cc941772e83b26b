/*
 * Translates words of other turtle languages, and colour names, into this language's commands
 * through two constant tables. AdviceForWord finds a word's row, completes the command with the
 * number or colour it was given, and pairs it with a sentence chosen by the kind of command. Words
 * with no counterpart get a sentence of their own and no hint, which callers can use to tell the
 * two apart. ColourCommandFor is a separate lookup that returns just the command. The sentences
 * leave {word} for the caller to fill in.
 */
#include "OtherLanguageWords.h"

#include <cstdlib>

namespace {

// None marks the rows that do have a command; the other values choose the finding's kind and
// sentence.
enum class NoCounterpart { None, Loop, Else, Variable };

// What a word does in the languages it comes from, as one of ours: the command, the number it
// takes when the source gives none, and whether the number changes sign (back).
struct WordEntry {
  const char* Word;
  const char* Command;  // "f", "ri", "l", "p", or nullptr for words with no counterpart
  const char* Default;  // the number used when the source gives none; nullptr: a fixed number
  bool Negate;
  NoCounterpart Missing;  // for words with no counterpart
};

// A row with a Default needs a bare Command such as "f", because the brackets and number are
// appended to it. A row without one holds the complete command, such as "p(1)", and a number in
// the source is then ignored. A row without a Command must name what is missing. Words are
// compared exactly, so a new one goes in lower case and without accents, like the others.
constexpr WordEntry kWords[] = {
    {"fd", "f", "100", false, NoCounterpart::None},
    {"forward", "f", "100", false, NoCounterpart::None},
    {"forwards", "f", "100", false, NoCounterpart::None},
    {"bk", "f", "100", true, NoCounterpart::None},
    {"back", "f", "100", true, NoCounterpart::None},
    {"backward", "f", "100", true, NoCounterpart::None},
    {"rt", "ri", "90", false, NoCounterpart::None},
    {"right", "ri", "90", false, NoCounterpart::None},
    {"lt", "l", "90", false, NoCounterpart::None},
    {"left", "l", "90", false, NoCounterpart::None},
    {"pd", "p(1)", nullptr, false, NoCounterpart::None},
    {"pendown", "p(1)", nullptr, false, NoCounterpart::None},
    {"down", "p(1)", nullptr, false, NoCounterpart::None},
    {"pu", "p(0)", nullptr, false, NoCounterpart::None},
    {"penup", "p(0)", nullptr, false, NoCounterpart::None},
    {"up", "p(0)", nullptr, false, NoCounterpart::None},
    {"pensize", "p", "2", false, NoCounterpart::None},
    {"setpensize", "p", "2", false, NoCounterpart::None},
    {"width", "p", "2", false, NoCounterpart::None},
    {"setwidth", "p", "2", false, NoCounterpart::None},
    {"color", "c(255,0,0)", nullptr, false, NoCounterpart::None},
    {"colour", "c(255,0,0)", nullptr, false, NoCounterpart::None},
    {"pencolor", "c(255,0,0)", nullptr, false, NoCounterpart::None},
    {"setpencolor", "c(255,0,0)", nullptr, false, NoCounterpart::None},
    {"setcolor", "c(255,0,0)", nullptr, false, NoCounterpart::None},
    {"repeat", nullptr, nullptr, false, NoCounterpart::Loop},
    {"while", nullptr, nullptr, false, NoCounterpart::Loop},
    {"for", nullptr, nullptr, false, NoCounterpart::Loop},
    {"loop", nullptr, nullptr, false, NoCounterpart::Loop},
    {"else", nullptr, nullptr, false, NoCounterpart::Else},
    {"var", nullptr, nullptr, false, NoCounterpart::Variable},
    {"let", nullptr, nullptr, false, NoCounterpart::Variable},
    // Czech pupils' own words, looked up without their accents ("vpřed" as "vpred").
    {"dopredu", "f", "100", false, NoCounterpart::None},
    {"vpred", "f", "100", false, NoCounterpart::None},
    {"jdi", "f", "100", false, NoCounterpart::None},
    {"vzad", "f", "100", true, NoCounterpart::None},
    {"dozadu", "f", "100", true, NoCounterpart::None},
    {"vpravo", "ri", "90", false, NoCounterpart::None},
    {"doprava", "ri", "90", false, NoCounterpart::None},
    {"pravo", "ri", "90", false, NoCounterpart::None},
    {"prava", "ri", "90", false, NoCounterpart::None},
    {"otoc", "ri", "90", false, NoCounterpart::None},
    {"vlevo", "l", "90", false, NoCounterpart::None},
    {"doleva", "l", "90", false, NoCounterpart::None},
    {"zvedni", "p(0)", nullptr, false, NoCounterpart::None},
    {"zvednipero", "p(0)", nullptr, false, NoCounterpart::None},
    {"barva", "c(255,0,0)", nullptr, false, NoCounterpart::None},
    {"opakuj", nullptr, nullptr, false, NoCounterpart::Loop},
    {"jinak", nullptr, nullptr, false, NoCounterpart::Else},
};

struct ColourEntry {
  const char* Name;
  const char* Command;
};

// Each command is complete and is returned as it stands; names are plain ASCII because the
// comparison is exact.
constexpr ColourEntry kColours[] = {
    {"red", "c(255,0,0)"},       {"green", "c(0,128,0)"},      {"blue", "c(0,0,255)"},
    {"black", "c(0,0,0)"},       {"white", "c(255,255,255)"},  {"yellow", "c(255,255,0)"},
    {"orange", "c(255,165,0)"},  {"purple", "c(128,0,128)"},   {"pink", "c(255,192,203)"},
    {"brown", "c(165,42,42)"},   {"grey", "c(128,128,128)"},   {"gray", "c(128,128,128)"},
    {"cyan", "c(0,255,255)"},    {"magenta", "c(255,0,255)"},  {"cervena", "c(255,0,0)"},
    {"zelena", "c(0,128,0)"},    {"modra", "c(0,0,255)"},      {"cerna", "c(0,0,0)"},
    {"bila", "c(255,255,255)"},  {"zluta", "c(255,255,0)"},    {"oranzova", "c(255,165,0)"},
    {"fialova", "c(128,0,128)"}, {"ruzova", "c(255,192,203)"}, {"hneda", "c(165,42,42)"},
    {"seda", "c(128,128,128)"},
};

// The sentence for a word whose counterpart is command.
Message AdviceFor(const std::string& command) {
  // Takes the command as it stands in the table, before a number is added: "ri" and "l" are
  // compared whole, so "l(90)" would fall through to the colour sentence.
  if (command[0] == 'f') return Msg("'{word}' is not a command: to move, write {hint}.");
  if (command == "ri") return Msg("'{word}' is not a command: to turn right, write {hint}.");
  if (command == "l") return Msg("'{word}' is not a command: to turn left, write {hint}.");
  // The two fixed pen commands must be tested before the general 'p' below, which would otherwise
  // call them a pen's width.
  if (command == "p(1)")
    return Msg("'{word}' is not a command: to put the pen down, write {hint}.");
  if (command == "p(0)") return Msg("'{word}' is not a command: to lift the pen, write {hint}.");
  if (command[0] == 'p')
    return Msg("'{word}' is not a command: for the pen's width, write {hint}.");
  return Msg("'{word}' is not a command: for a colour, write {hint}.");
}

// The hint stays empty because there is nothing to type instead; WriteOutLoop relies on this to
// refuse such words in a loop's body.
WordAdvice AdviceFor(NoCounterpart missing) {
  switch (missing) {
    case NoCounterpart::Loop:
      return {FindingKind::NoLoops,
              Msg("'{word}' is not a command: there are no loops, so write the commands out "
                  "again."),
              std::nullopt};
    case NoCounterpart::Else:
      return {FindingKind::NoElse,
              Msg("'{word}' is not a command: there is no 'else', write a second if."),
              std::nullopt};
    default:
      return {FindingKind::NoVariables,
              Msg("'{word}' is not a command: there are no variables, write the numbers "
                  "themselves."),
              std::nullopt};
  }
}

// Works on the text, so a number of any length keeps its digits and cannot overflow: "50" becomes
// "-50", "-50" becomes "50" and "+50" becomes "-50".
std::string Negated(const std::string& number) {
  if (number.empty()) return number;
  if (number[0] == '-') return number.substr(1);
  std::string negated(1, '-');
  negated.append(number, number[0] == '+' ? 1 : 0);
  return negated;
}

}  // namespace

// Builds the command from the row and the source's own text: "bk" with "50" gives "f(-50)", and
// "rt" with an empty number gives "ri(90)". An unknown word gives nullopt, unlike a known word
// without a counterpart, which gives advice with no hint.
std::optional<WordAdvice> AdviceForWord(const std::string& letters, const std::string& number,
                                        const std::string& colourNumbers) {
  for (const WordEntry& entry : kWords) {
    if (letters != entry.Word) continue;
    if (!entry.Command) return AdviceFor(entry.Missing);
    std::string command = entry.Command;
    // Replaces the table's red when the source gave colour numbers; other commands ignore them.
    if (command.starts_with("c(") && !colourNumbers.empty()) command = "c(" + colourNumbers + ")";
    if (entry.Default) {
      // The default is negated like a written number, so "back" alone becomes "f(-100)".
      const std::string taken = number.empty() ? entry.Default : number;
      command += "(" + (entry.Negate ? Negated(taken) : taken) + ")";
    }
    // The sentence is chosen by entry.Command, not the finished command: "pensize" with 0 finishes
    // as "p(0)", which would otherwise get the sentence about lifting the pen.
    return WordAdvice{FindingKind::UnknownWord, AdviceFor(entry.Command).With("hint", command),
                      command};
  }
  return std::nullopt;
}

std::optional<std::string> ColourCommandFor(const std::string& name) {
  // Seven characters leave six after the "#", so the value fits in 24 bits, one byte for each
  // colour: "#ff8000" gives "c(255,128,0)".
  if (name.size() == 7 && name[0] == '#') {
    char* end = nullptr;
    const unsigned long value = std::strtoul(name.c_str() + 1, &end, 16);
    // Parsing that stops before the end means a character that is not hexadecimal, as in
    // "#12345g".
    if (*end != '\0') return std::nullopt;
    return "c(" + std::to_string((value >> 16) & 0xFF) + "," + std::to_string((value >> 8) & 0xFF) +
           "," + std::to_string(value & 0xFF) + ")";
  }
  // Case counts here: "red" is found and "Red" is not.
  for (const ColourEntry& entry : kColours) {
    if (name == entry.Name) return std::string(entry.Command);
  }
  return std::nullopt;
}
