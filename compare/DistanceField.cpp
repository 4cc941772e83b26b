#include "DistanceField.h"

namespace {

// The lower envelope of the parabolas (q - v)^2 + f(v) over the points v that are finite
// (Felzenszwalb and Huttenlocher): d(q) = min over v of them, in time linear in n.
void SquaredDistances1D(std::vector<std::int64_t>& line, std::vector<int>& apex,
                        std::vector<double>& boundary) {
  const int n = static_cast<int>(line.size());
  int k = -1;
  for (int q = 0; q < n; ++q) {
    if (line[q] == kNoInk) continue;
    double s = 0;
    while (k >= 0) {
      const int v = apex[k];
      s = static_cast<double>((line[q] + std::int64_t{q} * q) - (line[v] + std::int64_t{v} * v)) /
          (2.0 * (q - v));
      if (s > boundary[k]) break;
      --k;
    }
    ++k;
    apex[k] = q;
    boundary[k] = k == 0 ? -1e300 : s;
  }
  if (k < 0) return;  // no ink on this line: every value stays kNoInk
  const std::vector<std::int64_t> f = line;
  int j = 0;
  for (int q = 0; q < n; ++q) {
    while (j < k && boundary[j + 1] < q) ++j;
    const std::int64_t d = q - apex[j];
    line[q] = d * d + f[apex[j]];
  }
}

}  // namespace

DistanceField::DistanceField(const InkMask& ink) : width_(ink.Width) {
  const int width = ink.Width;
  const int height = ink.Height;
  squared_.assign(static_cast<std::size_t>(width) * height, kNoInk);
  // Down the columns first: the distance to the nearest ink in the same column, by a scan
  // each way.
  for (int x = 0; x < width; ++x) {
    std::int64_t gap = kNoInk;
    for (int y = 0; y < height; ++y) {
      gap = ink.At(x, y) ? 0 : (gap == kNoInk ? kNoInk : gap + 1);
      squared_[static_cast<std::size_t>(y) * width + x] = gap;
    }
    gap = kNoInk;
    for (int y = height - 1; y >= 0; --y) {
      std::int64_t& value = squared_[static_cast<std::size_t>(y) * width + x];
      gap = value == 0 ? 0 : (gap == kNoInk ? kNoInk : gap + 1);
      if (gap < value) value = gap;
      if (value != kNoInk) value *= value;
    }
  }
  // Then along the rows, each pixel taking the nearest of the columns' distances.
  std::vector<std::int64_t> line(width);
  std::vector<int> apex(width);
  std::vector<double> boundary(width + 1);
  for (int y = 0; y < height; ++y) {
    std::int64_t* row = squared_.data() + static_cast<std::size_t>(y) * width;
    line.assign(row, row + width);
    SquaredDistances1D(line, apex, boundary);
    std::copy(line.begin(), line.end(), row);
  }
}
