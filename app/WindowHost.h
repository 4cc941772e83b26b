// A run's host in the window: the move limit from CSTahu, the picture of Image1, and pending
// events handled after a forward move once a millisecond has passed since they were last
// handled, so the picture grows on screen and the controls respond while the run costs little
// more than drawing alone.
#pragma once

#include <chrono>

#include "TurtleHost.h"

class TForm1;

class WindowHost : public TurtleHost {
 public:
  explicit WindowHost(TForm1& form) : form_(form) {}

  std::int32_t MoveLimit() override;
  TCanvas& Canvas() override;
  void AfterForwardMove() override;

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr auto kEventInterval = std::chrono::microseconds(1000);
  static constexpr int kMostMovesBetweenClockReads = 64;

  TForm1& form_;
  Clock::time_point lastEvents_{};  // long ago: the first forward move handles events
  Clock::time_point lastClockRead_{};
  // Reading the clock costs as much as a short move, so it is read only every few moves: as
  // many as keep the reads about a tenth of the event interval apart, and every move when
  // moves are slow.
  int movesBetweenClockReads_ = 1;
  int movesUntilClockRead_ = 1;
};
