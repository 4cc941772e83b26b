// The distance field against the plain definition: a pixel lies within r of the ink when some
// inked pixel is at most r away as the crow flies.
#include "DistanceField.h"

#include <gtest/gtest.h>

#include <random>

namespace {

bool WithinByDefinition(const InkMask& ink, int x, int y, int radius) {
  for (int v = 0; v < ink.Height; ++v) {
    for (int u = 0; u < ink.Width; ++u) {
      if (ink.At(u, v) && (u - x) * (u - x) + (v - y) * (v - y) <= radius * radius) return true;
    }
  }
  return false;
}

// Odd sizes, ink from none to dense, rows and columns without any.
TEST(DistanceField, AgreesWithTheDefinition) {
  std::mt19937 random(25);
  struct Case {
    int Width;
    int Height;
    double InkShare;
  };
  for (const Case& c : {Case{47, 33, 0.0}, Case{47, 33, 0.002}, Case{33, 47, 0.02},
                        Case{1, 40, 0.1}, Case{40, 1, 0.1}, Case{20, 20, 0.5}}) {
    InkMask ink{c.Width, c.Height, {}};
    std::bernoulli_distribution inked(c.InkShare);
    for (int i = 0; i < c.Width * c.Height; ++i) ink.Ink.push_back(inked(random) ? 1 : 0);
    const DistanceField field(ink);
    for (int radius : {0, 1, 2, 3, 7, 60}) {
      for (int y = 0; y < c.Height; ++y) {
        for (int x = 0; x < c.Width; ++x) {
          ASSERT_EQ(field.Within(static_cast<std::size_t>(y) * c.Width + x, radius),
                    WithinByDefinition(ink, x, y, radius))
              << c.Width << "x" << c.Height << " share " << c.InkShare << " at " << x << "," << y
              << " radius " << radius;
        }
      }
    }
  }
}

}  // namespace
