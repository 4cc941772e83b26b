#include "WideLine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "WideStrokeRows.h"

namespace {

// Doubled coordinates within wide_stroke::kExactRange, width within kExactWidest.
TRect DrawExact(TBitmap& bitmap, std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by,
                std::int64_t w, TPixel pixel) {
  const std::int64_t top = std::max<std::int64_t>(0, wide_stroke::FirstRow(ay, by, w));
  const std::int64_t bottom =
      std::min<std::int64_t>(bitmap.Height() - 1, wide_stroke::LastRow(ay, by, w));
  if (top > bottom) return {};
  TRect touched;
  const std::int64_t lastColumn = bitmap.Width() - 1;
  wide_stroke::ForEachSpan(
      ax, ay, bx, by, w, top, bottom, [&](std::int64_t y, std::int64_t first, std::int64_t last) {
        const std::int64_t left = std::max<std::int64_t>(first, 0);
        const std::int64_t right = std::min(last, lastColumn);
        if (left > right) return;
        TPixel* row = bitmap.Row(static_cast<int>(y));
        FillPixels(row + left, static_cast<std::size_t>(right - left + 1), pixel);
        touched = touched.United({static_cast<int>(left), static_cast<int>(y),
                                  static_cast<int>(right + 1), static_cast<int>(y + 1)});
      });
  return touched;
}

// The same rule in floating point, for a stroke with an end beyond the exact range or wider
// than the exact path takes: solved afresh for every row, with divisions and square roots. Where
// both apply, the two give the same pixels.

// Doubles hold every coordinate (at most 2^33 apart) exactly; what they round is far below a
// pixel at any place the picture can show.
using Real = double;

struct Interval {
  Real Low;
  Real High;
};

std::optional<Interval> Unite(std::optional<Interval> a, std::optional<Interval> b) {
  if (!a) return b;
  if (!b) return a;
  return Interval{std::min(a->Low, b->Low), std::max(a->High, b->High)};
}

// The values of u with low <= u * slope + offset <= high.
std::optional<Interval> Solve(Real slope, Real offset, Real low, Real high) {
  if (slope == 0) {
    if (offset < low || offset > high) return std::nullopt;
    return Interval{-INFINITY, INFINITY};
  }
  const Real a = (low - offset) / slope;
  const Real b = (high - offset) / slope;
  return Interval{std::min(a, b), std::max(a, b)};
}

// A stroke: all points within Radius of the segment from A to A + D.
class Capsule {
 public:
  Capsule(Real ax, Real ay, Real dx, Real dy, Real radius)
      : ax_(ax),
        ay_(ay),
        dx_(dx),
        dy_(dy),
        radius_(radius),
        lengthSquared_(dx * dx + dy * dy),
        halfWidthAcross_(radius * std::sqrt(lengthSquared_)) {}

  // Where the row y crosses the stroke, if it does.
  std::optional<Interval> OnRow(Real y) const {
    return Unite(Unite(DiscOnRow(ax_, ay_, y), DiscOnRow(ax_ + dx_, ay_ + dy_, y)), BandOnRow(y));
  }

 private:
  std::optional<Interval> DiscOnRow(Real cx, Real cy, Real y) const {
    const Real v = std::abs(y - cy);
    if (v > radius_) return std::nullopt;
    const Real half = std::sqrt((radius_ - v) * (radius_ + v));  // better conditioned than r² - v²
    return Interval{cx - half, cx + half};
  }

  // The band between the two end discs: with u = x - ax and v = y - ay, the point is along the
  // segment when 0 <= u dx + v dy <= |D|^2 and beside it when |u dy - v dx| <= r |D|.
  std::optional<Interval> BandOnRow(Real y) const {
    if (lengthSquared_ == 0) return std::nullopt;
    const Real v = y - ay_;
    const auto along = Solve(dx_, v * dy_, 0, lengthSquared_);
    if (!along) return std::nullopt;
    const auto across = Solve(dy_, -v * dx_, -halfWidthAcross_, halfWidthAcross_);
    if (!across) return std::nullopt;
    const Interval both{std::max(along->Low, across->Low), std::min(along->High, across->High)};
    if (both.Low > both.High) return std::nullopt;
    return Interval{both.Low + ax_, both.High + ax_};
  }

  Real ax_, ay_, dx_, dy_, radius_, lengthSquared_, halfWidthAcross_;
};

int ClampToInt(Real value, int low, int high) {
  if (!(value >= low)) return low;
  if (value > high) return high;
  return static_cast<int>(value);
}

TRect DrawFloating(TBitmap& bitmap, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                   std::int64_t y1, int width, TPixel pixel) {
  // Pixel centres sit on whole coordinates. An even width is centred half a pixel up and left,
  // so that a horizontal or vertical stroke covers exactly `width` rows or columns.
  const Real shift = width % 2 == 0 ? 0.5 : 0;
  const Real ax = x0 - shift, ay = y0 - shift;
  const Real bx = x1 - shift, by = y1 - shift;
  const Real r = width / 2.0;
  const Capsule stroke(ax, ay, bx - ax, by - ay, r);

  const int top = ClampToInt(std::ceil(std::min(ay, by) - r), 0, bitmap.Height());
  const int bottom = ClampToInt(std::floor(std::max(ay, by) + r), -1, bitmap.Height() - 1);
  TRect touched;
  for (int y = top; y <= bottom; ++y) {
    const auto span = stroke.OnRow(y);
    if (!span) continue;
    const int left = ClampToInt(std::ceil(span->Low), 0, bitmap.Width());
    const int right = ClampToInt(std::floor(span->High), -1, bitmap.Width() - 1);
    if (left > right) continue;
    touched = touched.United(bitmap.Fill({left, y, right + 1, y + 1}, pixel));
  }
  return touched;
}

}  // namespace

TRect DrawWideLine(TBitmap& bitmap, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                   std::int64_t y1, int width, TPixel pixel) {
  // Doubled coordinates; an even width is centred half a pixel up and left.
  const std::int64_t shift = width % 2 == 0 ? 1 : 0;
  const std::int64_t ax = 2 * x0 - shift, ay = 2 * y0 - shift;
  const std::int64_t bx = 2 * x1 - shift, by = 2 * y1 - shift;
  const bool near = std::max({std::llabs(ax), std::llabs(ay), std::llabs(bx), std::llabs(by)}) <=
                    wide_stroke::kExactRange;
  if (near && width <= wide_stroke::kExactWidest)
    return DrawExact(bitmap, ax, ay, bx, by, width, pixel);
  return DrawFloating(bitmap, x0, y0, x1, y1, width, pixel);
}
