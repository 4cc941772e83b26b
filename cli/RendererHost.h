// The renderer's side of a run: a fixed move limit, its own picture, and a progress line on a
// terminal for long runs.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>

#include "Bitmap.h"
#include "Canvas.h"
#include "TurtleHost.h"

class RendererHost : public TurtleHost {
 public:
  // The surface starts as the window's does: all white, pen solid, width 0, black.
  RendererHost(std::int32_t moveLimit, std::FILE* progress);
  ~RendererHost() override;

  std::int32_t MoveLimit() override { return moveLimit_; }
  TCanvas& Canvas() override { return canvas_; }
  void AfterForwardMove() override;

  const TBitmap& Bitmap() const { return bitmap_; }

 private:
  using Clock = std::chrono::steady_clock;

  std::int32_t moveLimit_;
  std::FILE* progress_;  // nullptr: no progress shown
  TBitmap bitmap_;
  TCanvas canvas_{bitmap_};
  std::uint64_t moves_ = 0;
  Clock::time_point started_ = Clock::now();
  Clock::time_point lastShown_ = started_;
  bool shown_ = false;
};
