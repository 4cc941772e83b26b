// Which command a word begins, by its first letter or two, as the interpreter dispatches it:
// the interpreter and whoever records a run name a word's command by this one table.
#pragma once

#include <cstdint>

enum class CommandWord : std::uint8_t {
  Conditional,
  Left,
  Right,
  BlockOpen,
  BlockClose,
  Pen,
  Forward,
  Colour,
  Unknown,  // no command begins with the word: it does nothing
};

struct CommandWordEntry {
  char First;
  char Second;  // '\0': only the first character is compared
  CommandWord Command;
};

// Tested in this order; "if" must come before any entry that "i" could match, "ri" stands
// on its own since "r" alone does nothing.
inline constexpr CommandWordEntry kCommandWords[] = {
    {'i', 'f', CommandWord::Conditional}, {'l', '\0', CommandWord::Left},
    {'r', 'i', CommandWord::Right},       {'{', '\0', CommandWord::BlockOpen},
    {'}', '\0', CommandWord::BlockClose}, {'p', '\0', CommandWord::Pen},
    {'f', '\0', CommandWord::Forward},    {'c', '\0', CommandWord::Colour},
};

// word: a zero-terminated word as the command reader reads it.
inline CommandWord CommandWordOf(const char* word) {
  for (const CommandWordEntry& entry : kCommandWords) {
    if (word[0] == entry.First && (entry.Second == '\0' || word[1] == entry.Second)) {
      return entry.Command;
    }
  }
  return CommandWord::Unknown;
}
