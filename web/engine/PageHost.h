// The page's side of a run: a picture and pen of its own that stay from one run to the next, as
// the window's do; the move limit and pace the page asked for; and a frame handed to the page
// now and then, so that the picture grows while the worker draws.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "Bitmap.h"
#include "Canvas.h"
#include "TurtleHost.h"

class PageHost : public TurtleHost {
 public:
  // Starts as the window does: all white, pen solid, width 0, black.
  PageHost();

  std::int32_t MoveLimit() override;
  TCanvas& Canvas() override { return canvas_; }
  void AfterForwardMove() override;

  // Sets up the next run: its move limit, its pace (0: as fast as it goes) and what shows a
  // frame. wordLimit ends the run before that many words have been read (a step's end); -1
  // for none.
  void StartRun(std::int32_t moveLimit, double movesPerSecond, std::int32_t wordLimit,
                std::function<void()> showFrame);
  // As the window's Clear: all white, pen solid, width 0, black.
  void Clear();

  TBitmap& Bitmap() { return bitmap_; }
  // The forward moves of the run so far that the pen was down for: none means nothing drawn.
  std::uint64_t PenDownMoves() const { return penDownMoves_; }

 private:
  using Clock = std::chrono::steady_clock;

  void WaitForPace();

  TBitmap bitmap_;
  TCanvas canvas_{bitmap_};
  std::int32_t moveLimit_ = 0;
  double movesPerSecond_ = 0;
  std::int32_t wordLimit_ = -1;
  std::int32_t wordsStarted_ = 0;
  std::uint64_t moves_ = 0;
  std::uint64_t penDownMoves_ = 0;
  std::function<void()> showFrame_;
  Clock::time_point started_;
  Clock::time_point lastFrame_;
};

// The page's own host, whose picture the drawing worker's runs draw on and its tasks judge.
PageHost& ThePageHost();
