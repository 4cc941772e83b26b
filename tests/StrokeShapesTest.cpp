// Short lines drawn from their kept shapes: every width and end the shapes hold, placed inside
// the bitmap and across each of its edges, against the line rules worked out afresh.
#include <gtest/gtest.h>

#include "Canvas.h"
#include "ThinLine.h"
#include "WideLine.h"

namespace {

constexpr TPixel kInk = 0xFF102030;
constexpr int kSize = 40;

TEST(StrokeShapes, EveryShapeDrawsWhatTheRuleDraws) {
  // The canvas draws on shaped, and the line functions draw the same line directly on fresh.
  TBitmap shaped(kSize, kSize), fresh(kSize, kSize);
  TCanvas canvas(shaped);
  canvas.Pen.Color = PixelToColor(kInk);
  // The centre, two opposite corners, and points 6 pixels beyond the left and bottom edges, from
  // which some lines enter the bitmap and others stay outside.
  const int starts[][2] = {{20, 20}, {0, 0}, {kSize - 1, kSize - 1}, {-6, 20}, {20, kSize + 6}};
  int differing = 0;
  for (int width = 1; width <= StrokeShapes::kWidest; ++width) {
    canvas.Pen.SetWidth(width);
    for (int dy = -StrokeShapes::kReach; dy <= StrokeShapes::kReach; ++dy) {
      for (int dx = -StrokeShapes::kReach; dx <= StrokeShapes::kReach; ++dx) {
        if (width == 1 && dx == 0 && dy == 0) continue;
        // Without this, a line that no shape holds could pass by being drawn by the rule on both
        // sides.
        ASSERT_TRUE(StrokeShapes::Holds(dx, dy, width));
        for (const auto& start : starts) {
          shaped.Fill(shaped.Bounds(), ColorToPixel(clWhite));
          fresh.Fill(fresh.Bounds(), ColorToPixel(clWhite));
          TRect reported;
          // Set anew for each line, because it refers to reported, which lives for one pass of the
          // loop. If no change is reported, the default rectangle is compared.
          canvas.OnChange = [&](const TRect& rect) { reported = rect; };
          canvas.MoveTo(start[0], start[1]);
          canvas.LineTo(start[0] + dx, start[1] + dy);
          const TRect expected = width == 1 ? DrawThinLine(fresh, start[0], start[1], start[0] + dx,
                                                           start[1] + dy, kInk)
                                            : DrawWideLine(fresh, start[0], start[1], start[0] + dx,
                                                           start[1] + dy, width, kInk);
          const bool same = reported == expected &&
                            std::equal(shaped.Bits(), shaped.Bits() + kSize * kSize, fresh.Bits());
          // Every difference is counted but only the first five are described, so one broken rule
          // does not flood the output; the check after the loops still fails for the total.
          if (!same && ++differing <= 5) {
            ADD_FAILURE() << "width " << width << " from (" << start[0] << ", " << start[1]
                          << ") by (" << dx << ", " << dy << ")";
          }
        }
      }
    }
  }
  EXPECT_EQ(differing, 0);
}

TEST(StrokeShapes, HoldOnlyShortLinesUpToEightWide) {
  EXPECT_FALSE(StrokeShapes::Holds(0, 0, 1));  // draws nothing
  EXPECT_TRUE(StrokeShapes::Holds(0, 0, 2));   // a round dot
  EXPECT_FALSE(StrokeShapes::Holds(0, 0, StrokeShapes::kWidest + 1));
  EXPECT_FALSE(StrokeShapes::Holds(StrokeShapes::kReach + 1, 0, 2));
  // The reach is limited in both directions, so a negative offset must be measured by its size.
  EXPECT_FALSE(StrokeShapes::Holds(0, -StrokeShapes::kReach - 1, 1));
}

}  // namespace
