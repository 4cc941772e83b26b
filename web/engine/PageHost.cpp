#include "PageHost.h"

#include <limits>

namespace {

// A frame every other refresh of a 60 Hz display: the picture still grows smoothly, and the
// page's thread, which shows at most one frame a refresh, takes in half the pixels.
constexpr auto kFrameInterval = std::chrono::microseconds(33'333);
// At full speed the clock is read only every so many moves: a move costs far less.
constexpr std::uint64_t kMovesBetweenClockReads = 64;

}  // namespace

PageHost::PageHost() {
  Clear();
}

void PageHost::Clear() {
  canvas_.Pen.Style = psSolid;
  canvas_.Pen.SetWidth(0);
  canvas_.Pen.Color = clBlack;
  canvas_.Rectangle(-1, -1, bitmap_.Width() + 1, bitmap_.Height() + 1);
}

void PageHost::StartRun(std::int32_t moveLimit, double movesPerSecond, std::int32_t wordLimit,
                        std::function<void()> showFrame) {
  moveLimit_ = moveLimit;
  movesPerSecond_ = movesPerSecond;
  wordLimit_ = wordLimit;
  wordsStarted_ = 0;
  moves_ = 0;
  penDownMoves_ = 0;
  showFrame_ = std::move(showFrame);
  started_ = lastFrame_ = Clock::now();
}

// The interpreter asks for the limit before every word, so a step's end is a limit that no
// move count can be below.
std::int32_t PageHost::MoveLimit() {
  if (wordLimit_ >= 0 && wordsStarted_++ >= wordLimit_) {
    return std::numeric_limits<std::int32_t>::min();
  }
  return moveLimit_;
}

void PageHost::AfterForwardMove() {
  ++moves_;
  if (canvas_.Pen.Style != psClear) ++penDownMoves_;
  if (movesPerSecond_ > 0) {
    WaitForPace();
  } else if (moves_ % kMovesBetweenClockReads != 0) {
    return;
  }
  const auto now = Clock::now();
  if (now - lastFrame_ < kFrameInterval || !showFrame_) return;
  lastFrame_ = now;
  showFrame_();
}

// A worker cannot sleep without shared memory, which a page that is not cross-origin isolated
// does not have; the worker has nothing else to do, so it waits on the clock.
void PageHost::WaitForPace() {
  const auto due = started_ + std::chrono::duration_cast<Clock::duration>(
                                  std::chrono::duration<double>(moves_ / movesPerSecond_));
  while (Clock::now() < due) {
  }
}
