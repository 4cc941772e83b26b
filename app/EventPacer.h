// Decides after which forward moves a run lets the window handle its pending events: once at
// least a millisecond has passed since it last did. Reading the clock costs as much as a short
// move, so it is read only every few moves: as many as keep the reads about 50 to 100 µs
// apart, and every move when moves are slow.
#pragma once

#include <chrono>
#include <functional>

class EventPacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr auto kEventInterval = std::chrono::microseconds(1000);
  static constexpr int kMostMovesBetweenClockReads = 64;

  explicit EventPacer(std::function<Clock::time_point()> now = Clock::now) : now_(std::move(now)) {}

  // Called after every forward move; true when events are due now. The caller handles them
  // and then calls Handled.
  bool AfterMove() {
    if (--movesUntilClockRead_ > 0) return false;
    return EventsDue();
  }
  void Handled();

 private:
  bool EventsDue();

  std::function<Clock::time_point()> now_;
  Clock::time_point lastEvents_{};  // long ago: the first forward move handles events
  Clock::time_point lastClockRead_{};
  int movesBetweenClockReads_ = 1;
  int movesUntilClockRead_ = 1;
};
