// The surface a check runs on: the move limit given, and a picture of its own that nobody sees.
#pragma once

#include <cstdint>

#include "Bitmap.h"
#include "Canvas.h"
#include "TurtleHost.h"

class CheckHost : public TurtleHost {
 public:
  // The surface starts as the window's does: all white, pen solid, width 0, black.
  explicit CheckHost(std::int32_t moveLimit);

  std::int32_t MoveLimit() override { return moveLimit_; }
  TCanvas& Canvas() override { return canvas_; }
  void AfterForwardMove() override {}

 private:
  std::int32_t moveLimit_;
  TBitmap bitmap_;
  TCanvas canvas_{bitmap_};
};
