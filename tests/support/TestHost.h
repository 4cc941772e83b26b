// A run's host for tests: a 700 x 700 surface prepared as the window prepares it, a move limit
// the test sets (or changes from inside a run), and a record of every forward move's end.
#pragma once

#include <functional>
#include <vector>

#include "Canvas.h"
#include "TurtleHost.h"

class TestHost : public TurtleHost {
 public:
  TestHost() {
    canvas.Pen.Style = psSolid;
    canvas.Pen.SetWidth(0);
    canvas.Rectangle(-1, -1, 701, 701);
  }

  std::int32_t MoveLimit() override {
    ++moveLimitReads;
    return moveLimit;
  }
  TCanvas& Canvas() override { return canvas; }
  void AfterForwardMove() override {
    moveEnds.push_back(canvas.PenPos());
    if (afterMove) afterMove();
  }

  std::int32_t moveLimit = 1000000;
  int moveLimitReads = 0;
  std::vector<TPoint> moveEnds;
  std::function<void()> afterMove;
  TBitmap bitmap;
  TCanvas canvas{bitmap};
};

// Counts the pixels of the bitmap that are not white.
inline int InkedPixels(const TBitmap& bitmap) {
  int count = 0;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) count += bitmap.Pixel(x, y) != clWhite;
  return count;
}
