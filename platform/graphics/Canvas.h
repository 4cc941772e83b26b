// The drawing surface's canvas: a pen with its current position and a white brush over a
// bitmap. Every drawing operation reports the pixels it changed, so a view can repaint only
// those.
#pragma once

#include <cstdint>
#include <functional>

#include "Bitmap.h"
#include "Brush.h"
#include "Pen.h"
#include "StrokeShapes.h"

struct TPoint {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  bool operator==(const TPoint&) const = default;
};

// A line drawn with the pen, for pictures that keep strokes rather than pixels.
struct TStroke {
  TPoint From;
  TPoint To;
  int Width;
  TColor Color;
};

class TCanvas {
 public:
  explicit TCanvas(TBitmap& bitmap) : bitmap_(bitmap) {}

  TPen Pen;
  TBrush Brush;
  std::function<void(const TRect& changed)> OnChange;
  // Told of every line drawn with a solid pen, on the bitmap or not.
  std::function<void(const TStroke& stroke)> OnStroke;

  TBitmap& Bitmap() { return bitmap_; }
  TPoint PenPos() const { return penPos_; }

  void MoveTo(std::int32_t x, std::int32_t y) { penPos_ = {x, y}; }
  // Draws with the pen from the current position up to (x, y), which becomes the current
  // position whatever the pen style.
  void LineTo(std::int32_t x, std::int32_t y);
  // Outline with the pen on the columns left and right - 1 and the rows top and bottom - 1,
  // inside filled with the brush; the current position is neither used nor changed.
  void Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);

 private:
  TRect Stroke(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);
  void Changed(const TRect& rect) {
    if (!rect.IsEmpty() && OnChange) OnChange(rect);
  }

  TBitmap& bitmap_;
  TPoint penPos_;
  StrokeShapes shapes_;
};
