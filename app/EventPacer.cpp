/*
 * Doubles or halves the moves between clock reads according to the time since the last read.
 */
#include "EventPacer.h"

#include <algorithm>

bool EventPacer::EventsDue() {
  const auto now = now_();
  const auto sinceLastRead = now - lastClockRead_;
  lastClockRead_ = now;
  if (sinceLastRead < kEventInterval / 20) {
    movesBetweenClockReads_ = std::min(movesBetweenClockReads_ * 2, kMostMovesBetweenClockReads);
  } else if (sinceLastRead > kEventInterval / 10) {
    movesBetweenClockReads_ = std::max(movesBetweenClockReads_ / 2, 1);
  }
  movesUntilClockRead_ = movesBetweenClockReads_;
  return now - lastEvents_ >= kEventInterval;
}

void EventPacer::Handled() {
  // A fresh reading keeps the time spent on events out of both intervals.
  lastEvents_ = now_();
  lastClockRead_ = lastEvents_;
}
