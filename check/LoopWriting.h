// A loop of another turtle language written on one line without a single "(" (repeat 4 [fd 100
// rt 90]): the run takes it all for one word, so the check reads its words from the source and
// writes the loop out as this language's commands.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct WrittenOutLoop {
  std::string Commands;  // the body's commands, as many times as the loop says, blank-separated
  std::int64_t Times = 0;
};

// The loop written out, where text is a loop word, its count and a body in square brackets
// whose every word is known (fd, rt, vpřed, ...), and the whole comes to at most 100 commands.
std::optional<WrittenOutLoop> WriteOutLoop(const std::string& text);
