// Wide strokes pinned to the pixels they have always had: for each stroke of the table, a
// checksum of the picture it draws on a white bitmap and of the rectangle it reports.
#include <gtest/gtest.h>

#include <cstdint>

#include "WideLine.h"

namespace {

struct Stroke {
  std::int64_t X0, Y0, X1, Y1;
  int Width;
};

// Widths 2 to 20; every octant, short and long; clipped at each edge; far outside; zero length.
std::vector<Stroke> PinnedStrokes() {
  std::vector<Stroke> strokes;
  const int directions[][2] = {{7, 2},  {2, 7},  {-2, 7}, {-7, 2}, {-7, -2}, {-2, -7},
                               {2, -7}, {7, -2}, {1, 0},  {0, 1},  {5, 5},   {-3, 3}};
  for (int width = 2; width <= 20; width += (width < 6 ? 1 : 7)) {
    for (const auto& d : directions) {
      for (const int length : {1, 3, 40}) {
        strokes.push_back({350, 350, 350 + d[0] * length, 350 + d[1] * length, width});
        strokes.push_back({3, 600, 3 + d[0] * length, 600 + d[1] * length, width});
      }
    }
    strokes.push_back({-50, 20, 750, 30, width});    // across, clipped left and right
    strokes.push_back({690, -30, 710, 730, width});  // right edge, top and bottom
    strokes.push_back({-3, 100, -3, 400, width});    // just off the left edge
    strokes.push_back({100, 701, 400, 702, width});  // just below the bottom
    strokes.push_back({-2000000000, -1999999000, 2000000000, 2000000700, width});
    strokes.push_back({5000000, 5000000, 5000100, 5000300, width});  // far outside
    strokes.push_back({123, 456, 123, 456, width});                  // zero length: its round dot
    strokes.push_back({0, 0, 699, 699, width});
  }
  return strokes;
}

std::uint64_t Checksum(const TBitmap& bitmap, const TRect& rect) {
  std::uint64_t hash = 1469598103934665603u;
  auto mix = [&](std::uint64_t value) { hash = (hash ^ value) * 1099511628211u; };
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) mix(bitmap.Row(y)[x]);
  for (const int side : {rect.Left, rect.Top, rect.Right, rect.Bottom})
    mix(static_cast<std::uint32_t>(side));
  return hash;
}

TEST(WideStrokePin, PicturesAsTheyHaveAlwaysBeen) {
  const std::vector<Stroke> strokes = PinnedStrokes();
  std::uint64_t all = 0;
  for (const auto& s : strokes) {
    TBitmap bitmap;
    const TRect rect = DrawWideLine(bitmap, s.X0, s.Y0, s.X1, s.Y1, s.Width, 0xFF102030);
    all = all * 31 + Checksum(bitmap, rect);
  }
  EXPECT_EQ(strokes.size(), 560u);
  EXPECT_EQ(all, 8791200607035213072u);
}

}  // namespace
