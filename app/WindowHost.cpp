#include "WindowHost.h"

#include <algorithm>

#include "Unit1.h"

std::int32_t WindowHost::MoveLimit() {
  return form_.CSTahu->Value();
}

TCanvas& WindowHost::Canvas() {
  return form_.Image1->Canvas();
}

void WindowHost::AfterForwardMove() {
  if (--movesUntilClockRead_ > 0) return;
  const auto now = Clock::now();
  const auto sinceLastRead = now - lastClockRead_;
  lastClockRead_ = now;
  if (sinceLastRead < kEventInterval / 20) {
    movesBetweenClockReads_ = std::min(movesBetweenClockReads_ * 2, kMostMovesBetweenClockReads);
  } else if (sinceLastRead > kEventInterval / 10) {
    movesBetweenClockReads_ = std::max(movesBetweenClockReads_ / 2, 1);
  }
  movesUntilClockRead_ = movesBetweenClockReads_;

  if (now - lastEvents_ < kEventInterval) return;
  Application->ProcessMessages();
  lastEvents_ = Clock::now();
  lastClockRead_ = lastEvents_;
}
