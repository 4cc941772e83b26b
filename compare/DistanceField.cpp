#include "DistanceField.h"

#include <algorithm>

namespace {

// The lower envelope of the parabolas (q - v)^2 + f(v) over the points v that have ink in
// reach (Felzenszwalb and Huttenlocher): each value becomes the least of them, in linear time.
// apex, boundary and copy are the caller's, so that rows reuse them.
void SquaredDistancesAlong(std::int32_t* line, int n, std::int32_t noInk, std::vector<int>& apex,
                           std::vector<double>& boundary, std::vector<std::int32_t>& copy) {
  int k = -1;
  for (int q = 0; q < n; ++q) {
    if (line[q] == noInk) continue;
    double s = 0;
    while (k >= 0) {
      const int v = apex[k];
      s = static_cast<double>((std::int64_t{line[q]} + std::int64_t{q} * q) -
                              (std::int64_t{line[v]} + std::int64_t{v} * v)) /
          (2.0 * (q - v));
      if (s > boundary[k]) break;
      --k;
    }
    ++k;
    apex[k] = q;
    boundary[k] = k == 0 ? -1e300 : s;
  }
  if (k < 0) return;  // nothing in reach on this line: every value stays noInk
  copy.assign(line, line + n);
  int j = 0;
  for (int q = 0; q < n; ++q) {
    while (j < k && boundary[j + 1] < q) ++j;
    const std::int64_t d = q - apex[j];
    line[q] = static_cast<std::int32_t>(d * d + copy[apex[j]]);
  }
}

}  // namespace

DistanceField::DistanceField(const InkMask& ink) {
  const int width = ink.Width;
  const int height = ink.Height;
  const std::size_t size = static_cast<std::size_t>(width) * height;
  squared_.resize(size);
  // Down the columns first, a whole row at a time: the distance to the nearest ink above, then
  // below, in the same column. far stands for none: it exceeds every distance on the picture.
  const std::int32_t far = width + height;
  for (int x = 0; x < width; ++x) squared_[x] = ink.Ink[x] ? 0 : far;
  for (std::size_t at = width; at < size; ++at) {
    squared_[at] = ink.Ink[at] ? 0 : std::min(far, squared_[at - width] + 1);
  }
  for (std::size_t at = size - width; at-- > 0;) {
    squared_[at] = std::min(squared_[at], squared_[at + width] + 1);
  }
  for (std::int32_t& value : squared_) value = value >= far ? kNoInk : value * value;
  // Then along the rows, each pixel taking the nearest of the columns' distances.
  std::vector<int> apex(width);
  std::vector<double> boundary(width);
  std::vector<std::int32_t> copy;
  for (int y = 0; y < height; ++y) {
    SquaredDistancesAlong(squared_.data() + static_cast<std::size_t>(y) * width, width, kNoInk,
                          apex, boundary, copy);
  }
}
