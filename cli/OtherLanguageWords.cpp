/*
 * Advises a pupil who writes a word or colour name from another drawing language which command to
 * write here instead. Two constant tables hold the counterparts, and both lookups run through them
 * from the top, comparing exactly, so case matters. AdviceForWord builds wording and, where there
 * is a counterpart, the finished command; ColourCommandFor gives a command alone and also works
 * one out from a hexadecimal colour. Neither keeps any state, and an empty optional means there is
 * nothing to advise.
 */
#include "OtherLanguageWords.h"

#include <cstdlib>

namespace {

// What a word does in the languages it comes from, as one of ours: the command, the number it
// takes when the source gives none, and whether the number changes sign (back).
struct WordEntry {
  const char* Word;
  const char* Command;  // "f", "ri", "l", "p", or nullptr for words with no counterpart
  // Where this is nullptr, Command is already complete with its brackets, as "p(1)" is, and
  // nothing is appended to it.
  const char* Default;  // the number used when the source gives none; nullptr: a fixed number
  bool Negate;
  // Must be set wherever Command is nullptr, since AdviceForWord then makes its whole advice from
  // it.
  const char* Message;  // for words with no counterpart
};

constexpr WordEntry kWords[] = {
    {"fd", "f", "100", false, nullptr},
    {"forward", "f", "100", false, nullptr},
    {"forwards", "f", "100", false, nullptr},
    {"bk", "f", "100", true, nullptr},
    {"back", "f", "100", true, nullptr},
    {"backward", "f", "100", true, nullptr},
    {"rt", "ri", "90", false, nullptr},
    {"right", "ri", "90", false, nullptr},
    {"lt", "l", "90", false, nullptr},
    {"left", "l", "90", false, nullptr},
    {"pd", "p(1)", nullptr, false, nullptr},
    {"pendown", "p(1)", nullptr, false, nullptr},
    {"down", "p(1)", nullptr, false, nullptr},
    {"pu", "p(0)", nullptr, false, nullptr},
    {"penup", "p(0)", nullptr, false, nullptr},
    {"up", "p(0)", nullptr, false, nullptr},
    {"pensize", "p", "2", false, nullptr},
    {"setpensize", "p", "2", false, nullptr},
    {"width", "p", "2", false, nullptr},
    {"setwidth", "p", "2", false, nullptr},
    {"color", "c(255,0,0)", nullptr, false, nullptr},
    {"colour", "c(255,0,0)", nullptr, false, nullptr},
    {"pencolor", "c(255,0,0)", nullptr, false, nullptr},
    {"setpencolor", "c(255,0,0)", nullptr, false, nullptr},
    {"setcolor", "c(255,0,0)", nullptr, false, nullptr},
    {"repeat", nullptr, nullptr, false,
     "there are no loops: write the commands out as many times as they should run"},
    {"while", nullptr, nullptr, false,
     "there are no loops: write the commands out as many times as they should run"},
    {"for", nullptr, nullptr, false,
     "there are no loops: write the commands out as many times as they should run"},
    {"loop", nullptr, nullptr, false,
     "there are no loops: write the commands out as many times as they should run"},
    {"else", nullptr, nullptr, false,
     "there is no else: write a second if(...){...} for the other case"},
    {"var", nullptr, nullptr, false, "there are no variables: write the numbers themselves"},
    {"let", nullptr, nullptr, false, "there are no variables: write the numbers themselves"},
};

struct ColourEntry {
  const char* Name;
  const char* Command;
};

constexpr ColourEntry kColours[] = {
    {"red", "c(255,0,0)"},      {"green", "c(0,128,0)"},     {"blue", "c(0,0,255)"},
    {"black", "c(0,0,0)"},      {"white", "c(255,255,255)"}, {"yellow", "c(255,255,0)"},
    {"orange", "c(255,165,0)"}, {"purple", "c(128,0,128)"},  {"pink", "c(255,192,203)"},
    {"brown", "c(165,42,42)"},  {"grey", "c(128,128,128)"},  {"gray", "c(128,128,128)"},
    {"cyan", "c(0,255,255)"},   {"magenta", "c(255,0,255)"}, {"cervena", "c(255,0,0)"},
    {"zelena", "c(0,128,0)"},   {"modra", "c(0,0,255)"},     {"cerna", "c(0,0,0)"},
};

// Takes the table's Command, before a number is added. The exact "p(1)" and "p(0)" must be tested
// before the general 'p', or lifting the pen would be described as setting its width. What falls
// through is a c(...) command.
const char* DescriptionOf(const std::string& command) {
  if (command[0] == 'f') return "to move";
  if (command == "ri") return "to turn right";
  if (command == "l") return "to turn left";
  if (command == "p(1)") return "to put the pen down";
  if (command == "p(0)") return "to lift the pen";
  if (command[0] == 'p') return "for the pen's width";
  return "for a colour";
}

// Works on the text, so no number is too long for it: "50" gives "-50", "-50" gives "50" and "+50"
// gives "-50".
std::string Negated(const std::string& number) {
  if (number.empty()) return number;
  if (number[0] == '-') return number.substr(1);
  std::string negated(1, '-');
  negated.append(number, number[0] == '+' ? 1 : 0);
  return negated;
}

}  // namespace

std::optional<WordAdvice> AdviceForWord(const std::string& letters, const std::string& number) {
  for (const WordEntry& entry : kWords) {
    if (letters != entry.Word) continue;
    if (!entry.Command) return WordAdvice{entry.Message, std::nullopt};
    std::string command = entry.Command;
    // "bk" without a number takes "100" and becomes f(-100); "bk" with "-30" becomes f(30). For an
    // entry without a default the number is ignored.
    if (entry.Default) {
      const std::string taken = number.empty() ? entry.Default : number;
      command += "(" + (entry.Negate ? Negated(taken) : taken) + ")";
    }
    // The description is looked up by entry.Command, not by the built command: "ri(90)" no longer
    // equals "ri" and would be described as a colour.
    return WordAdvice{std::string(DescriptionOf(entry.Command)) + ", write " + command, command};
  }
  return std::nullopt;
}

std::optional<std::string> ColourCommandFor(const std::string& name) {
  // Only '#' with six characters after it is read as a number: "#ff8000" gives c(255,128,0). A
  // shorter form such as "#f00" goes on to the table and finds nothing there.
  if (name.size() == 7 && name[0] == '#') {
    char* end = nullptr;
    const unsigned long value = std::strtoul(name.c_str() + 1, &end, 16);
    // strtoul stops at the first character it cannot use, so end short of the terminator means the
    // name was not read whole.
    if (*end != '\0') return std::nullopt;
    return "c(" + std::to_string((value >> 16) & 0xFF) + "," + std::to_string((value >> 8) & 0xFF) +
           "," + std::to_string(value & 0xFF) + ")";
  }
  for (const ColourEntry& entry : kColours) {
    if (name == entry.Name) return std::string(entry.Command);
  }
  return std::nullopt;
}
