// What one run drew, command by command, for a diagnosis of a picture that does not match: each
// command carried out, with the place of its word and of its numbers in the source, and each
// stroke with the command that drew it, in drawing order.
#pragma once

#include <cstdint>
#include <vector>

#include "Canvas.h"
#include "CommandWords.h"
#include "Finding.h"
#include "RunObserver.h"
#include "SourceMap.h"

// Beyond this many strokes a recording keeps no more, and a diagnosis says only where most of
// the difference lies.
inline constexpr std::size_t kMostRecordedStrokes = 100000;
// Nor past this many commands, so that a long run with the pen up cannot fill the memory.
inline constexpr std::size_t kMostRecordedCommands = 4 * kMostRecordedStrokes;

struct RecordedNumber {
  std::int32_t Value = 0;  // as the command used it
  bool Read = false;       // false: missing, so the value kept before was used
  // Its bytes in the source, end exclusive; Begin == End where none were read. InSource is
  // false where the number's bytes do not stand in a row in the source (the normalizer joined
  // them across a line or dropped bytes inside), so no hint may rewrite them.
  std::uint64_t SourceBegin = 0;
  std::uint64_t SourceEnd = 0;
  bool InSource = false;
};

struct RecordedCommand {
  CommandWord Kind = CommandWord::Unknown;  // as the interpreter named the word
  // The command's span in the source: from its word up to its ")" where that stands on the
  // same line, else the word alone.
  FindingPlace Place;
  std::uint64_t SourceBegin = 0;  // the word's first byte in the source
  // Just past the command's last byte in the source that the run read: its ")" where one
  // follows the numbers, else the last number read, else the word.
  std::uint64_t SourceEnd = 0;
  std::uint32_t WordLength = 0;  // the word's bytes as read (at most 255)
  bool WordInSource = false;     // whether the word's bytes stand in a row in the source
  std::vector<RecordedNumber> Numbers;
  bool PenDownAfter = false;  // whether the pen draws once the command is carried out
};

struct RecordedStroke {
  TStroke Stroke;
  std::uint32_t Command = 0;  // index into Commands()
};

class RunRecording : public RunObserver {
 public:
  // The map is the run's (TurtleRunWatch::Map): it is read as the words come.
  explicit RunRecording(const SourceMap& map) : map_(map) {}

  // Chains onto the canvas's OnStroke, so that whoever listened before is still told.
  void Attach(TCanvas& canvas);

  const std::vector<RecordedCommand>& Commands() const { return commands_; }
  const std::vector<RecordedStroke>& Strokes() const { return strokes_; }
  // More than kMostRecordedStrokes strokes or kMostRecordedCommands commands were met: the
  // rest were not kept.
  bool TooManyStrokes() const { return tooMany_; }
  // The run was stopped by the move limit (StoppedBefore with Stop::MoveLimit).
  bool StoppedByMoveLimit() const { return moveLimitStop_; }
  std::int32_t MoveLimit() const { return moveLimit_; }

  void WordRead(std::uint64_t offset, const char* word, bool cut) override;
  void UnknownWord() override;
  void NumberPlace(std::uint64_t begin, std::uint64_t end) override;
  void Number(int which, std::int32_t value, bool read) override;
  void ComponentLimited(std::int32_t, std::int32_t) override {}
  void PassedOver(bool, bool) override {}
  void WordDone(const RunContext& run) override;
  void StoppedBefore(Stop reason, std::int32_t limit, std::uint64_t offset) override;

 private:
  void Record(const TStroke& stroke);

  const SourceMap& map_;
  std::vector<RecordedCommand> commands_;
  std::vector<RecordedStroke> strokes_;
  std::uint64_t numberBegin_ = 0;
  std::uint64_t numberEnd_ = 0;
  bool tooMany_ = false;
  bool moveLimitStop_ = false;
  std::int32_t moveLimit_ = 0;
};
