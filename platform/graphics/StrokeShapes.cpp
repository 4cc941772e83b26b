/*
 * Draws short lines from a table of shapes that is filled on demand. Draw asks ShapeOf for the
 * shape, which on first use is drawn on a scratch bitmap and turned into row spans, then places
 * those spans at the start point and clips them. Both change the object's state on a first use,
 * and the scratch bitmap has to be blank between shapes.
 */
#include "StrokeShapes.h"

#include <algorithm>
#include <limits>

#include "ThinLine.h"
#include "WideLine.h"

namespace {

constexpr int kSide = 2 * StrokeShapes::kReach + 1;
constexpr int kShapeCount = StrokeShapes::kWidest * kSide * kSide;
// Any shape held fits on the scratch bitmap with its start at the centre.
constexpr int kScratchCentre = StrokeShapes::kReach + StrokeShapes::kWidest / 2 + 1;
constexpr int kScratchSize = 2 * kScratchCentre + 1;
constexpr TPixel kInk = 0;
constexpr TPixel kBlank = 0xFFFFFFFF;

}  // namespace

const StrokeShapes::Shape& StrokeShapes::ShapeOf(int dx, int dy, int width) {
  // The table gets its full size once, so references to its entries stay valid. spans_ keeps
  // growing and may move, which is why a shape holds an index into it.
  if (shapes_.empty()) {
    shapes_.resize(kShapeCount);
    scratch_.emplace(kScratchSize, kScratchSize);
    scratch_->Fill(scratch_->Bounds(), kBlank);
  }
  // One slot for each width, dy and dx: width 3, dy -1, dx 2 gives ((2 * 31 + 14) * 31) + 17 =
  // 2373.
  Shape& shape = shapes_[((width - 1) * kSide + dy + kReach) * kSide + dx + kReach];
  if (shape.Rows != 0) return shape;

  // Drawn by the rules on the scratch bitmap, read back a row at a time, and wiped again.
  TBitmap& scratch = *scratch_;
  const int c = kScratchCentre;
  const TRect drawn = width == 1 ? DrawThinLine(scratch, c, c, c + dx, c + dy, kInk)
                                 : DrawWideLine(scratch, c, c, c + dx, c + dy, width, kInk);
  const std::size_t first = spans_.size();
  for (int y = drawn.Top; y < drawn.Bottom; ++y) {
    const TPixel* row = scratch.Row(y);
    // A row without ink keeps left > right, which Draw skips.
    int left = drawn.Right, right = drawn.Left - 1;
    for (int x = drawn.Left; x < drawn.Right; ++x) {
      if (row[x] != kInk) continue;
      left = std::min(left, x);
      right = x;
    }
    // The scratch bitmap reaches 20 pixels either way from its centre, so these offsets fit into 8
    // bits.
    spans_.push_back({static_cast<std::int8_t>(left - c), static_cast<std::int8_t>(right - c)});
  }
  // Wiping the touched rectangle is enough, and without it this ink would be read into later
  // shapes.
  scratch.Fill(drawn, kBlank);
  shape.First = static_cast<std::uint32_t>(first);
  shape.Top = static_cast<std::int8_t>(drawn.Top - c);
  shape.Rows = static_cast<std::uint8_t>(drawn.Bottom - drawn.Top);
  return shape;
}

TRect StrokeShapes::Draw(TBitmap& bitmap, std::int64_t x0, std::int64_t y0, int dx, int dy,
                         int width, TPixel pixel) {
  const Shape& shape = ShapeOf(dx, dy, width);
  const std::int64_t firstRow = y0 + shape.Top;
  // The shape's rows that lie on the bitmap.
  const std::int64_t from = std::max<std::int64_t>(0, -firstRow);
  // With firstRow = -3 and 9 rows on a tall bitmap, rows 3 to 8 are drawn. A shape wholly above or
  // below gives from >= to and no rows.
  const std::int64_t to = std::min<std::int64_t>(shape.Rows, bitmap.Height() - firstRow);
  const std::int64_t lastColumn = bitmap.Width() - 1;
  // Taken after ShapeOf, which may have moved the storage of spans_.
  const RowSpan* spans = spans_.data() + shape.First;
  std::int64_t left = std::numeric_limits<std::int64_t>::max(), right = -1;
  std::int64_t top = -1, bottom = -1;
  for (std::int64_t i = from; i < to; ++i) {
    const std::int64_t first = std::max<std::int64_t>(x0 + spans[i].Left, 0);
    const std::int64_t last = std::min<std::int64_t>(x0 + spans[i].Right, lastColumn);
    if (first > last) continue;
    const std::int64_t y = firstRow + i;
    // A few pixels: a call to the general fill costs more than storing them here.
    TPixel* row = bitmap.Row(static_cast<int>(y));
    for (std::int64_t x = first; x <= last; ++x) row[x] = pixel;
    left = std::min(left, first);
    right = std::max(right, last);
    if (top < 0) top = y;
    bottom = y;
  }
  if (top < 0) return {};
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right + 1),
          static_cast<int>(bottom + 1)};
}
