// The pixels of a short line depend only on its pen's width and on where its end lies from its
// start: a line drawn elsewhere is the same shape moved. Each shape is worked out by the line
// rules the first time it is drawn and kept as one span a row; after that a line is only placed,
// clipped and filled, which is what most strokes of a random walk need.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Bitmap.h"

class StrokeShapes {
 public:
  static constexpr int kWidest = 8;
  static constexpr int kReach = 15;  // how far the end may lie from the start, across and down

  // A one-pixel line of no length draws nothing and has no shape.
  static bool Holds(std::int64_t dx, std::int64_t dy, int width) {
    return width >= 1 && width <= kWidest && dx >= -kReach && dx <= kReach && dy >= -kReach &&
           dy <= kReach && (width > 1 || dx != 0 || dy != 0);
  }

  // The line from (x0, y0) to (x0 + dx, y0 + dy), which Holds; draws what DrawThinLine or
  // DrawWideLine draws and returns the pixels touched.
  TRect Draw(TBitmap& bitmap, std::int64_t x0, std::int64_t y0, int dx, int dy, int width,
             TPixel pixel);

 private:
  struct RowSpan {
    std::int8_t Left;  // columns from the start's, both drawn; an empty row has Left > Right
    std::int8_t Right;
  };
  struct Shape {
    std::uint32_t First = 0;  // its top row's span in spans_
    std::int8_t Top = 0;      // its top row, from the start's
    std::uint8_t Rows = 0;    // 0 until it is worked out
  };

  const Shape& ShapeOf(int dx, int dy, int width);

  std::vector<Shape> shapes_;
  std::vector<RowSpan> spans_;
  std::optional<TBitmap> scratch_;  // made with the first shape, to work shapes out on
};
