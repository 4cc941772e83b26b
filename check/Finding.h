// What --check reports about a program and how its run ended: the checks produce findings as
// values (a message id and its arguments), and the report makes their sentences in the reader's
// language and decides how they look (text for people, JSON for the web page and editors).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FindingKinds.h"
#include "Message.h"

// A place in the source: a span of bytes on one line.
struct FindingPlace {
  std::uint64_t Line = 1;       // from 1
  std::uint64_t Column = 1;     // the span's first byte on that line, from 1
  std::uint64_t EndColumn = 1;  // the span's last byte on that line, from 1, inclusive
};

// What happened because of a mistake, at the place it speaks of.
struct FindingNote {
  FindingPlace Place;
  Message Text;
};

// A later place of the same slip, and what to write there.
struct RepeatPlace {
  FindingPlace Place;
  std::optional<std::string> Hint;
};

struct Finding {
  FindingPlace Place;
  FindingKind Kind{};               // its row in FindingKinds.h names it
  Message Text;                     // the mistake at its place and what to write instead
  std::optional<std::string> Hint;  // what to write in the span's place, where that is known
  std::optional<FindingNote> Note;
  std::vector<RepeatPlace> Repeats;  // the same slip further on, told by this finding
};

enum class RunEnd { End, MoveLimit, ParenCount };

struct RunOutcome {
  std::uint64_t ForwardMoves = 0;  // forward moves carried out
  RunEnd Stop = RunEnd::End;
  std::int32_t StopCount = 0;  // the move limit or the count of ')' that ended the run early
};

// The bytes of a source's line (without its line break) for the line shown under a finding;
// nullopt where the source cannot be read back.
using SourceLineLookup = std::function<std::optional<std::string>(std::uint64_t line)>;

class FindingSink {
 public:
  virtual ~FindingSink() = default;
  virtual void Add(const Finding& finding) = 0;
};
