#include "StrokeShapes.h"

#include <algorithm>
#include <limits>

#include "WideStrokeRows.h"

namespace {

constexpr int kSide = 2 * StrokeShapes::kReach + 1;
constexpr int kShapeCount = (StrokeShapes::kWidest - 1) * kSide * kSide;

}  // namespace

const StrokeShapes::Shape& StrokeShapes::ShapeOf(int dx, int dy, int width) {
  if (shapes_.empty()) shapes_.resize(kShapeCount);
  Shape& shape = shapes_[((width - 2) * kSide + dy + kReach) * kSide + dx + kReach];
  if (shape.Rows != 0) return shape;

  // The stroke from the pixel (0, 0), in the doubled units of the exact rule.
  const std::int64_t shift = width % 2 == 0 ? 1 : 0;
  const std::int64_t ax = -shift, ay = -shift, bx = 2 * dx - shift, by = 2 * dy - shift;
  const std::int64_t top = wide_stroke::FirstRow(ay, by, width);
  const std::int64_t bottom = wide_stroke::LastRow(ay, by, width);
  const std::size_t first = spans_.size();
  spans_.resize(first + static_cast<std::size_t>(bottom - top + 1), RowSpan{1, 0});
  wide_stroke::ForEachSpan(ax, ay, bx, by, width, top, bottom,
                           [&](std::int64_t y, std::int64_t left, std::int64_t right) {
                             spans_[first + static_cast<std::size_t>(y - top)] = {
                                 static_cast<std::int8_t>(left), static_cast<std::int8_t>(right)};
                           });
  shape.First = static_cast<std::uint32_t>(first);
  shape.Top = static_cast<std::int8_t>(top);
  shape.Rows = static_cast<std::uint8_t>(bottom - top + 1);
  return shape;
}

TRect StrokeShapes::Draw(TBitmap& bitmap, std::int64_t x0, std::int64_t y0, int dx, int dy,
                         int width, TPixel pixel) {
  const Shape& shape = ShapeOf(dx, dy, width);
  const std::int64_t firstRow = y0 + shape.Top;
  // The shape's rows that lie on the bitmap.
  const std::int64_t from = std::max<std::int64_t>(0, -firstRow);
  const std::int64_t to = std::min<std::int64_t>(shape.Rows, bitmap.Height() - firstRow);
  const std::int64_t lastColumn = bitmap.Width() - 1;
  const RowSpan* spans = spans_.data() + shape.First;
  std::int64_t left = std::numeric_limits<std::int64_t>::max(), right = -1;
  std::int64_t top = -1, bottom = -1;
  for (std::int64_t i = from; i < to; ++i) {
    const std::int64_t first = std::max<std::int64_t>(x0 + spans[i].Left, 0);
    const std::int64_t last = std::min<std::int64_t>(x0 + spans[i].Right, lastColumn);
    if (first > last) continue;
    const std::int64_t y = firstRow + i;
    FillPixels(bitmap.Row(static_cast<int>(y)) + first, static_cast<std::size_t>(last - first + 1),
               pixel);
    left = std::min(left, first);
    right = std::max(right, last);
    if (top < 0) top = y;
    bottom = y;
  }
  if (top < 0) return {};
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right + 1),
          static_cast<int>(bottom + 1)};
}
