// The exact rule for wide strokes, row by row: a pixel is drawn when its centre lies within
// width/2 of the segment (round ends, round joints). It is worked in doubled integer
// coordinates, where pixel centres are the even numbers and an even width (centred half a pixel
// up and left) puts the segment's ends on odd ones, so the rule is exact: with U the centre
// minus the start, D the segment and w the width,
//   |U|^2 <= w^2, or |U - D|^2 <= w^2, or 0 <= U.D <= |D|^2 and |U x D| <= T = floor(w |D|).
// Each part is a circle or linear in the column and the row, so each row's span follows from
// the last one's by additions: no division and no square root per row.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace wide_stroke {

using Wide = __int128;

// floor(a / b) for b > 0 and |a| < 2^62: a floating-point estimate, corrected exactly (an
// integer division costs several times as much, and a stroke needs a few of these).
inline std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  auto q = static_cast<std::int64_t>(static_cast<double>(a) / static_cast<double>(b));
  while (q * b > a) --q;
  while ((q + 1) * b <= a) ++q;
  return q;
}

// floor(a / 2): the arithmetic shift rounds toward minus infinity.
inline std::int64_t FloorHalf(std::int64_t a) {
  return a >> 1;
}

// floor(sqrt(n)) for n >= 0.
inline std::int64_t FloorSqrt(Wide n) {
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

inline Span Unite(Span a, Span b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return {std::min(a.Left, b.Left), std::max(a.Right, b.Right)};
}

inline Span Intersect(Span a, Span b) {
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

// Within this range (in doubled units) every term of the rule fits in 64 bits.
constexpr std::int64_t kExactRange = std::int64_t{1} << 24;
constexpr int kExactWidest = 1 << 12;

// The rows a stroke can touch: from FirstRow to LastRow, in pixels.
inline std::int64_t FirstRow(std::int64_t ay, std::int64_t by, std::int64_t w) {
  return FloorHalf(std::min(ay, by) - w + 1);
}
inline std::int64_t LastRow(std::int64_t ay, std::int64_t by, std::int64_t w) {
  return FloorHalf(std::max(ay, by) + w);
}

// Calls span(y, left, right) for each row y from top to bottom that the stroke from (ax, ay) to
// (bx, by), w wide, touches: its columns from left to right, unclipped. Ends and width are in
// doubled units, within kExactRange and kExactWidest.
template <typename SpanFunction>
void ForEachSpan(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by, std::int64_t w,
                 std::int64_t top, std::int64_t bottom, SpanFunction span) {
  const std::int64_t dx = bx - ax, dy = by - ay;
  const std::int64_t length2 = dx * dx + dy * dy;
  DiscRows discA(ax, ay, w, top), discB(bx, by, w, top);
  // The band: with v = 2y - ay, U x D = 2 dy x - (ax dy + v dx) within [-T, T], and
  // U.D = 2 dx x + (v dy - ax dx) within [0, |D|^2]; a row on, v grows by 2.
  const std::int64_t threshold = FloorSqrt(Wide{w} * w * length2);
  const std::int64_t v = 2 * top - ay;
  LinearRows across(2 * dy, -(ax * dy + v * dx), -2 * dx, -threshold, threshold);
  LinearRows along(2 * dx, v * dy - ax * dx, 2 * dy, 0, length2);
  for (std::int64_t y = top; y <= bottom; ++y) {
    Span row = Unite(discA.Row(), discB.Row());
    if (length2 > 0) row = Unite(row, Intersect(across.Row(), along.Row()));
    if (!row.Empty()) span(y, row.Left, row.Right);
    discA.NextRow();
    discB.NextRow();
    across.NextRow();
    along.NextRow();
  }
}

}  // namespace wide_stroke
