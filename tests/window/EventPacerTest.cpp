// The pacing of event handling during a run, on a clock that the test moves.
#include "EventPacer.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

struct Pacing {
  int events = 0;
  int clockReads = 0;
};

// Makes `moves` forward moves that each take `perMove`; handling events takes no time.
Pacing MakeMoves(std::chrono::nanoseconds perMove, int moves) {
  EventPacer::Clock::time_point now{std::chrono::hours(1)};
  Pacing pacing;
  EventPacer pacer([&] {
    ++pacing.clockReads;
    return now;
  });
  for (int move = 0; move < moves; ++move) {
    now += perMove;
    if (pacer.AfterMove()) {
      ++pacing.events;
      pacer.Handled();
    }
  }
  return pacing;
}

TEST(EventPacer, SlowMovesHandleEventsAfterEveryMove) {
  const Pacing pacing = MakeMoves(2ms, 100);
  EXPECT_EQ(pacing.events, 100);
}

TEST(EventPacer, FastMovesHandleEventsAboutOnceAMillisecond) {
  const Pacing pacing = MakeMoves(100ns, 1000000);  // 100 ms of moves
  EXPECT_GE(pacing.events, 95);
  EXPECT_LE(pacing.events, 101);
  // The clock is read only every few moves.
  EXPECT_LE(pacing.clockReads, 1000000 / 32);
}

TEST(EventPacer, MovesOfAFewHundredMicrosecondsWaitNoMoreThanAMove) {
  const Pacing pacing = MakeMoves(300us, 1000);  // 300 ms of moves
  EXPECT_GE(pacing.events, 240);                 // after every fourth move, at 1.2 ms, or sooner
}

}  // namespace
