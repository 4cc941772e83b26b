// The recorder of one run for a diagnosis: each word as the interpreter names it, where its
// word, numbers and ")" stand in the source, and each stroke with the command that drew it.
#include "RunRecording.h"

#include <cstring>
#include <utility>

#include "RunContext.h"

void RunRecording::Attach(TCanvas& canvas) {
  canvas.OnStroke = [this, earlier = std::move(canvas.OnStroke)](const TStroke& stroke) {
    if (earlier) earlier(stroke);
    Record(stroke);
  };
}

void RunRecording::Record(const TStroke& stroke) {
  if (tooMany_ || commands_.empty()) return;
  if (strokes_.size() >= kMostRecordedStrokes) {
    tooMany_ = true;
    return;
  }
  strokes_.push_back({stroke, static_cast<std::uint32_t>(commands_.size() - 1)});
}

void RunRecording::WordRead(std::uint64_t offset, const char* word, bool cut) {
  if (tooMany_) return;
  if (commands_.size() >= kMostRecordedCommands) {
    tooMany_ = true;
    return;
  }
  RecordedCommand command;
  command.Kind = CommandWordOf(word);
  command.WordLength = static_cast<std::uint32_t>(std::strlen(word));
  command.WordInSource = !cut && map_.InStep(offset, command.WordLength);
  const SourcePlace place = map_.At(offset);
  command.Place = {place.Line, place.Column, place.Column + command.WordLength - 1};
  command.SourceBegin = map_.SourceOffset(offset);
  command.SourceEnd = command.SourceBegin + command.WordLength;
  commands_.push_back(std::move(command));
}

void RunRecording::UnknownWord() {}

void RunRecording::NumberPlace(std::uint64_t begin, std::uint64_t end) {
  numberBegin_ = begin;
  numberEnd_ = end;
}

void RunRecording::Number(int, std::int32_t value, bool read) {
  if (tooMany_ || commands_.empty()) return;
  RecordedNumber number;
  number.Value = value;
  number.Read = read;
  number.SourceBegin = map_.SourceOffset(numberBegin_);
  number.SourceEnd = number.SourceBegin;
  if (read) {
    const std::uint64_t length = numberEnd_ - numberBegin_;
    number.InSource = map_.InStep(numberBegin_, length);
    if (number.InSource) number.SourceEnd += length;
  }
  RecordedCommand& command = commands_.back();
  if (number.InSource && number.SourceEnd > command.SourceEnd) command.SourceEnd = number.SourceEnd;
  command.Numbers.push_back(number);
}

void RunRecording::WordDone(const RunContext& run) {
  if (tooMany_ || commands_.empty()) return;
  RecordedCommand& command = commands_.back();
  command.PenDownAfter = run.Canvas.Pen.Style == psSolid;
  // The command file ends a command's line with "\r\n" where its ")" stood in the source; the
  // reader's peek passes over the carriage return.
  if (command.Kind == CommandWord::Conditional || run.Reader.PeekChar() != '\n') return;
  const std::uint64_t close = run.Reader.Offset() - 1;
  command.SourceEnd = map_.SourceOffset(close) + 1;
  if (const SourcePlace place = map_.At(close); place.Line == command.Place.Line) {
    command.Place.EndColumn = place.Column;
  }
}

void RunRecording::StoppedBefore(Stop reason, std::int32_t limit, std::uint64_t) {
  if (reason != Stop::MoveLimit) return;
  moveLimitStop_ = true;
  moveLimit_ = limit;
}
