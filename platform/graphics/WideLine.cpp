#include "WideLine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

// The rule: a pixel is drawn when its centre lies within width/2 of the segment (round ends,
// round joints). Near the picture it is worked in doubled integer coordinates, where pixel
// centres are the even numbers and an even width (centred half a pixel up and left) puts the
// segment's ends on odd ones, so the rule is exact: with U the centre minus the start, D the
// segment and w the width,
//   |U|^2 <= w^2, or |U - D|^2 <= w^2, or 0 <= U.D <= |D|^2 and |U x D| <= T = floor(w |D|).
// Each part is a circle or linear in the column and the row, so each row's span follows from
// the last one's by additions: no division and no square root per row.

namespace {

using Wide = __int128;

// floor(a / b) for b > 0 and |a| < 2^62: a floating-point estimate, corrected exactly (an
// integer division costs several times as much, and a stroke needs a few of these).
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  auto q = static_cast<std::int64_t>(static_cast<double>(a) / static_cast<double>(b));
  while (q * b > a) --q;
  while ((q + 1) * b <= a) ++q;
  return q;
}

// floor(a / 2): the arithmetic shift rounds toward minus infinity.
std::int64_t FloorHalf(std::int64_t a) {
  return a >> 1;
}

// floor(sqrt(n)) for n >= 0.
std::int64_t FloorSqrt(Wide n) {
  auto root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
  while (Wide{root} * root > n) --root;
  while (Wide{root + 1} * (root + 1) <= n) ++root;
  return root;
}

struct Span {
  std::int64_t Left;
  std::int64_t Right;  // empty when Right < Left
  bool Empty() const { return Right < Left; }
};

constexpr Span kEmpty{1, 0};
constexpr Span kEverything{std::int64_t{-1} << 60, std::int64_t{1} << 60};

Span Unite(Span a, Span b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return {std::min(a.Left, b.Left), std::max(a.Right, b.Right)};
}

Span Intersect(Span a, Span b) {
  return {std::max(a.Left, b.Left), std::min(a.Right, b.Right)};
}

// floor(n / d) for a numerator that grows by the same amount every row, carried as a quotient
// and a remainder: a row costs a few additions. d > 0.
class RowQuotient {
 public:
  RowQuotient(std::int64_t n, std::int64_t d, std::int64_t growth)
      : d_(d),
        quotient_(FloorDiv(n, d)),
        remainder_(n - quotient_ * d),
        growthQuotient_(FloorDiv(growth, d)),
        growthRemainder_(growth - growthQuotient_ * d) {}
  std::int64_t Floor() const { return quotient_; }
  std::int64_t Ceil() const { return remainder_ != 0 ? quotient_ + 1 : quotient_; }
  void NextRow() {
    quotient_ += growthQuotient_;
    remainder_ += growthRemainder_;
    if (remainder_ >= d_) {
      remainder_ -= d_;
      ++quotient_;
    }
  }

 private:
  std::int64_t d_;
  std::int64_t quotient_;
  std::int64_t remainder_;
  std::int64_t growthQuotient_;
  std::int64_t growthRemainder_;
};

// The columns x with low <= p x + q <= high, where q grows by `growth` each row.
class LinearRows {
 public:
  LinearRows(std::int64_t p, std::int64_t q, std::int64_t growth, std::int64_t low,
             std::int64_t high)
      : p_(p),
        q_(q),
        growth_(growth),
        low_(low),
        high_(high),
        // x >= (low - q) / p and x <= (high - q) / p, turned round when p < 0; unused when 0.
        first_(p > 0 ? low - q : q - high, p != 0 ? std::llabs(p) : 1, p > 0 ? -growth : growth),
        last_(p > 0 ? high - q : q - low, p != 0 ? std::llabs(p) : 1, p > 0 ? -growth : growth) {}
  Span Row() const {
    if (p_ == 0) return low_ <= q_ && q_ <= high_ ? kEverything : kEmpty;
    return {first_.Ceil(), last_.Floor()};
  }
  void NextRow() {
    q_ += growth_;
    if (p_ != 0) {
      first_.NextRow();
      last_.NextRow();
    }
  }

 private:
  std::int64_t p_, q_, growth_, low_, high_;
  RowQuotient first_, last_;
};

// The columns x whose centre lies within w of the point (cx, cy): (2x - cx)^2 <= w^2 - v^2 for
// the row's doubled offset v. The half-width, in doubled units, is carried from row to row.
class DiscRows {
 public:
  DiscRows(std::int64_t cx, std::int64_t cy, std::int64_t w, std::int64_t firstRow)
      : cx_(cx), w2_(w * w), v_(2 * firstRow - cy) {
    half_ = v_ * v_ <= w2_ ? FloorSqrt(w2_ - v_ * v_) : -1;
  }
  Span Row() const {
    if (half_ < 0) return kEmpty;
    return {FloorHalf(cx_ - half_ + 1), FloorHalf(cx_ + half_)};
  }
  void NextRow() {
    v_ += 2;
    const std::int64_t room = w2_ - v_ * v_;
    if (room < 0) {
      half_ = -1;
      return;
    }
    half_ = std::max<std::int64_t>(half_, 0);
    while ((half_ + 1) * (half_ + 1) <= room) ++half_;
    while (half_ * half_ > room) --half_;
  }

 private:
  std::int64_t cx_;
  std::int64_t w2_;
  std::int64_t v_;
  std::int64_t half_;
};

// Within this range (in doubled units) every term of the integer rule fits in 64 bits; a
// stroke beyond it is far outside the picture or wider than the picture, and the same rule is
// worked out in floating point.
constexpr std::int64_t kExactRange = std::int64_t{1} << 24;
constexpr int kExactWidest = 1 << 12;

TRect DrawExact(TBitmap& bitmap, std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by,
                std::int64_t w, TPixel pixel) {
  const std::int64_t dx = bx - ax, dy = by - ay;
  const std::int64_t length2 = dx * dx + dy * dy;
  const std::int64_t top = std::max<std::int64_t>(0, FloorHalf(std::min(ay, by) - w + 1));
  const std::int64_t bottom =
      std::min<std::int64_t>(bitmap.Height() - 1, FloorHalf(std::max(ay, by) + w));
  if (top > bottom) return {};

  DiscRows discA(ax, ay, w, top), discB(bx, by, w, top);
  // The band: with v = 2y - ay, U x D = 2 dy x - (ax dy + v dx) within [-T, T], and
  // U.D = 2 dx x + (v dy - ax dx) within [0, |D|^2]; a row on, v grows by 2.
  const std::int64_t threshold = FloorSqrt(Wide{w} * w * length2);
  const std::int64_t v = 2 * top - ay;
  LinearRows across(2 * dy, -(ax * dy + v * dx), -2 * dx, -threshold, threshold);
  LinearRows along(2 * dx, v * dy - ax * dx, 2 * dy, 0, length2);

  TRect touched;
  const std::int64_t lastColumn = bitmap.Width() - 1;
  for (std::int64_t y = top; y <= bottom; ++y) {
    Span span = Unite(discA.Row(), discB.Row());
    if (length2 > 0) span = Unite(span, Intersect(across.Row(), along.Row()));
    const std::int64_t left = std::max<std::int64_t>(span.Left, 0);
    const std::int64_t right = std::min(span.Right, lastColumn);
    if (!span.Empty() && left <= right) {
      TPixel* row = bitmap.Row(static_cast<int>(y));
      FillPixels(row + left, static_cast<std::size_t>(right - left + 1), pixel);
      touched = touched.United({static_cast<int>(left), static_cast<int>(y),
                                static_cast<int>(right + 1), static_cast<int>(y + 1)});
    }
    discA.NextRow();
    discB.NextRow();
    across.NextRow();
    along.NextRow();
  }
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
  const bool near =
      std::max({std::llabs(ax), std::llabs(ay), std::llabs(bx), std::llabs(by)}) <= kExactRange;
  if (near && width <= kExactWidest) return DrawExact(bitmap, ax, ay, bx, by, width, pixel);
  return DrawFloating(bitmap, x0, y0, x1, y1, width, pixel);
}
