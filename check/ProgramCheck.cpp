// The check as the run's observer: what the run tells of each word goes into the context, and
// the checks are called as the run reads, stops and ends.
#include "ProgramCheck.h"

#include <algorithm>

#include "Checks.h"
#include "Repeats.h"
#include "RunContext.h"

ProgramCheck::ProgramCheck(std::string source, const SourceMap& map, FindingSink& sink)
    : cx_(source, map), sink_(sink) {}

SourceLineLookup ProgramCheck::SourceLines() const {
  return [bytes = cx_.Bytes, &map = cx_.Map](std::uint64_t line) -> std::optional<std::string> {
    const std::optional<std::uint64_t> start = map.LineStart(line);
    if (!start || !bytes->Available()) return std::nullopt;
    return bytes->RestOfLine(*start, 4096);
  };
}

void ProgramCheck::Flush() {
  cx_.Reported -= FoldRepeats(cx_.Held);
  for (const HeldFinding& held : cx_.Held) sink_.Add(held.Found);
  cx_.Held.clear();
}

void ProgramCheck::WordRead(std::uint64_t offset, const char* word, bool cut) {
  if (cx_.WordsRead == 0) CheckFileForm(cx_);
  ++cx_.WordsRead;
  cx_.WordOffset = offset;
  cx_.Word = word;
  cx_.Cut = cut;
  cx_.Unknown = false;
  cx_.WordIsLeftOver = cx_.NextIsLeftOver;
  cx_.NextIsLeftOver = false;
  cx_.NumberCount = 0;
  cx_.Limited.clear();
  cx_.PassedOver.reset();
}

void ProgramCheck::NumberPlace(std::uint64_t begin, std::uint64_t end) {
  pendingBegin_ = begin;
  pendingEnd_ = end;
}

void ProgramCheck::Number(int which, std::int32_t value, bool read) {
  if (which < 0 || which >= 3) return;
  cx_.Numbers[which] = {pendingBegin_, pendingEnd_, value, read};
  cx_.NumberCount = which + 1;
}

void ProgramCheck::ComponentLimited(std::int32_t value, std::int32_t limited) {
  cx_.Limited.emplace_back(value, limited);
}

void ProgramCheck::PassedOver(bool blockFollows, bool endReached) {
  cx_.PassedOver.emplace(blockFollows, endReached);
}

void ProgramCheck::WordDone(const RunContext& run) {
  if (cx_.WordIsLeftOver && cx_.LeftOverFinding) CompleteLeftOver(cx_, &run);
  if (cx_.Word[0] == '{' || cx_.Word[0] == '}') FollowBraces(cx_);
  const int reportedBefore = cx_.Reported;
  if (!cx_.WordIsLeftOver) CheckWord(cx_, run);
  // A finding on a word that runs on into a p: that p is not carried out, which the finding says.
  if (cx_.Reported > reportedBefore && !cx_.PastStop && cx_.WordRunsOn() &&
      cx_.Word[cx_.WordContinuation() - cx_.WordOffset] == 'p') {
    cx_.PenSwallowed = true;
  }
  cx_.AfterUnknown = cx_.Unknown || (cx_.WordIsLeftOver && cx_.AfterUnknown);
  // Past the stop only the words are checked: the run draws nothing there.
  if (cx_.PastStop) {
    ++cx_.WordsPastStop;
    if (cx_.Word[0] == 'f') ++cx_.MovesPastStop;
    return;
  }
  if (cx_.Word[0] == 'f') FollowDrawing(cx_, run);
  if (cx_.Word[0] == 'p' || cx_.Word[0] == 'c') {
    FollowPen(cx_, run, cx_.Reported > reportedBefore || cx_.LeftOverFinding.has_value());
  }
  outcome_.ForwardMoves = static_cast<std::uint64_t>(std::max(run.Turtle.MoveCount, 0));
}

void ProgramCheck::StoppedBefore(Stop reason, std::int32_t limit, std::uint64_t offset) {
  // Past the stop the move limit ends the reading, and the real run has said how it ended.
  if (cx_.PastStop) {
    cx_.PastStopCut = true;
    return;
  }
  outcome_.Stop = reason == Stop::MoveLimit ? RunEnd::MoveLimit : RunEnd::ParenCount;
  outcome_.StopCount = limit;
  RunStopped(cx_, reason, limit, offset);
}

void ProgramCheck::Finish() {
  if (cx_.LeftOverFinding) CompleteLeftOver(cx_, nullptr);
  ReportPendingParens(cx_, false);
  ReportSpareParens(cx_, outcome_.Stop == RunEnd::End && !cx_.ParenStop);
  ReportUnclosedEnd(cx_);
  cx_.Finishing = true;
  ReportStop(cx_);
  ReportOpenBraces(cx_, outcome_.Stop == RunEnd::End);
  ReportNothingDrawn(cx_);
  Flush();
}
