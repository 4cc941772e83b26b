// The surface a check runs on: the move limit given, and a picture of its own that nobody sees.
// The check follows the pen, not the pixels, so the picture is of one pixel: the strokes cost
// no drawing.
#pragma once

#include <cstdint>

#include "Bitmap.h"
#include "Canvas.h"
#include "TurtleHost.h"

class CheckHost : public TurtleHost {
 public:
  // The pen starts as the window's does: solid, width 0, black.
  explicit CheckHost(std::int32_t moveLimit);

  std::int32_t MoveLimit() override { return moveLimit_; }
  TCanvas& Canvas() override { return canvas_; }
  void AfterForwardMove() override {}

 private:
  std::int32_t moveLimit_;
  TBitmap bitmap_{1, 1};
  TCanvas canvas_{bitmap_};
};
