/*
 * Pins down which pixels lines and rectangles colour, both through TCanvas and by calling
 * DrawThinLine and DrawWideLine directly. Thin lines are compared with pixels listed by hand, with
 * the same line on a bitmap large enough to hold it whole, and with OracleLine, which follows the
 * stepping rule without clipping. Wide strokes are checked by counting coloured pixels. Inked
 * collects pixels row by row, and the lists it is compared with must be in that order too.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "Canvas.h"
#include "ThinLine.h"
#include "WideLine.h"
#include "support/TestHost.h"

namespace {

constexpr TColor kInk = 0x0000FF;

std::vector<std::pair<int, int>> Inked(const TBitmap& bitmap) {
  std::vector<std::pair<int, int>> pixels;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      if (bitmap.Pixel(x, y) != clWhite) pixels.emplace_back(x, y);
  return pixels;
}

TEST(ThinLine, DrawsTheStartPixelAndNotTheEndPixel) {
  // Widths 0 and 1 must give the same line, one pixel thick.
  for (const int width : {0, 1}) {
    TBitmap bitmap;
    TCanvas canvas(bitmap);
    canvas.Pen.SetWidth(width);
    canvas.Pen.Color = kInk;
    canvas.MoveTo(350, 350);
    canvas.LineTo(360, 350);
    std::vector<std::pair<int, int>> expected;
    for (int x = 350; x < 360; ++x) expected.emplace_back(x, 350);
    EXPECT_EQ(Inked(bitmap), expected);
    EXPECT_EQ(bitmap.Pixel(350, 350), kInk);
    canvas.LineTo(360, 340);  // the next line starts on the pixel the last one left out
    EXPECT_EQ(bitmap.Pixel(360, 350), kInk);
  }
}

TEST(ThinLine, LineToTheCurrentPositionAndClearPenDrawNothing) {
  TBitmap bitmap;
  TCanvas canvas(bitmap);
  canvas.MoveTo(10, 10);
  canvas.LineTo(10, 10);
  canvas.Pen.Style = psClear;
  canvas.LineTo(20, 10);
  EXPECT_TRUE(Inked(bitmap).empty());
  // The clear pen drew nothing but still moved the position, so the solid line after it starts at
  // (20, 10). It colours rows 10 and 11 and leaves out its end in row 12.
  EXPECT_EQ(canvas.PenPos(), (TPoint{20, 10}));
  canvas.Pen.Style = psSolid;
  canvas.LineTo(20, 12);
  EXPECT_EQ(Inked(bitmap), (std::vector<std::pair<int, int>>{{20, 10}, {20, 11}}));
}

TEST(ThinLine, ReportsTheChangedPixels) {
  TBitmap bitmap;
  TCanvas canvas(bitmap);
  std::vector<TRect> changes;
  canvas.OnChange = [&](const TRect& rect) { changes.push_back(rect); };
  canvas.MoveTo(-100, 5);
  canvas.LineTo(20, 5);
  canvas.MoveTo(800, 800);
  canvas.LineTo(900, 900);  // entirely off the bitmap: no change
  // The reported rectangle is cut to the bitmap, and its right and bottom edges are exclusive: of
  // the line from -100 to 20 in row 5, columns 0 to 19 are visible, which gives {0, 5, 20, 6}.
  EXPECT_EQ(changes, (std::vector<TRect>{{0, 5, 20, 6}}));
}

TEST(ThinLine, ClippingColoursExactlyThePixelsOfTheUnclippedLine) {
  // Each line is also drawn onto a bitmap so large that nothing of it is clipped; the part of
  // that bitmap which the picture covers must match the clipped drawing pixel for pixel.
  constexpr int kMargin = 1200;
  // Coordinates run from -1200 to 1899. Shifted by the margin they become 0 to 3099, which just
  // fits the 3100 pixels of each side, so no line is clipped here.
  TBitmap large(700 + 2 * kMargin, 700 + 2 * kMargin);
  // The fixed seed gives the same lines on each run, so a failure can be repeated.
  std::mt19937 random(1234);
  std::uniform_int_distribution<int> coordinate(-kMargin, 699 + kMargin);
  for (int line = 0; line < 300; ++line) {
    const int x0 = coordinate(random), y0 = coordinate(random);
    const int x1 = coordinate(random), y1 = coordinate(random);
    TBitmap clipped;
    DrawThinLine(clipped, x0, y0, x1, y1, ColorToPixel(kInk));
    DrawThinLine(large, x0 + kMargin, y0 + kMargin, x1 + kMargin, y1 + kMargin, ColorToPixel(kInk));
    for (int y = 0; y < 700; ++y)
      for (int x = 0; x < 700; ++x)
        ASSERT_EQ(clipped.Pixel(x, y), large.Pixel(x + kMargin, y + kMargin))
            << "pixel " << x << "," << y << " of " << x0 << "," << y0 << " -> " << x1 << "," << y1;
    // Drawing the same line in white wipes it from the large bitmap, which is shared by all 300
    // rounds; left there, it would show up in the comparison of the next line.
    DrawThinLine(large, x0 + kMargin, y0 + kMargin, x1 + kMargin, y1 + kMargin,
                 ColorToPixel(clWhite));
  }
}

// The line's pixels inside the picture worked out column by column (or row by row) straight
// from the stepping rule, without the clipping arithmetic.
std::vector<std::pair<int, int>> OracleLine(std::int64_t x0, std::int64_t y0, std::int64_t x1,
                                            std::int64_t y1) {
  std::vector<std::pair<int, int>> pixels;
  const std::int64_t dx = x1 - x0, dy = y1 - y0;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const std::int64_t major = xMajor ? std::llabs(dx) : std::llabs(dy);
  const std::int64_t minor = xMajor ? std::llabs(dy) : std::llabs(dx);
  for (int along = 0; along < 700; ++along) {
    const std::int64_t start = xMajor ? x0 : y0;
    // Counts the steps from the start in the direction of the line. The check below drops pixels
    // before the start and the end pixel itself. It also drops everything for a line of no length,
    // where major is 0, and so keeps the division from dividing by zero.
    const std::int64_t step = (xMajor ? dx : dy) > 0 ? along - start : start - along;
    if (step < 0 || step >= major) continue;
    const __int128 numerator = (__int128)2 * step * minor + major;
    const auto offset = static_cast<std::int64_t>(numerator / (2 * (__int128)major));
    const std::int64_t across =
        xMajor ? y0 + (dy >= 0 ? offset : -offset) : x0 + (dx >= 0 ? offset : -offset);
    if (across < 0 || across >= 700) continue;
    if (xMajor)
      pixels.emplace_back(along, static_cast<int>(across));
    else
      pixels.emplace_back(static_cast<int>(across), along);
  }
  // A line that runs mainly sideways was collected column by column, so it is put into the row
  // order of Inked before the two are compared.
  std::sort(pixels.begin(), pixels.end(), [](auto a, auto b) {
    return std::tie(a.second, a.first) < std::tie(b.second, b.first);
  });
  return pixels;
}

TEST(ThinLine, LinesBetweenFarApartPointsAreExact) {
  // Held in 64 bits so that -far - 1, the lowest 32-bit value, and sums such as far + 350 do not
  // overflow.
  const std::int64_t far = 2147483647;
  const std::int64_t lines[][4] = {
      {-far - 1, 350, far, 352},       {-far - 1, -far - 1, far, far},
      {350, -far - 1, 351, far},       {far, -far + 3, -far, far - 5},
      {-far - 1, 200, 500, 400},       {123456789, -987654321, -55555, 600},
      {-far - 1 + 350, 350, 350, 350}, {350, 350, far + 350, -far + 350},
  };
  std::mt19937_64 random(99);
  std::uniform_int_distribution<std::int64_t> anywhere(-far - 1, far);
  std::vector<std::array<std::int64_t, 4>> all;
  for (const auto& l : lines) all.push_back({l[0], l[1], l[2], l[3]});
  for (int i = 0; i < 200; ++i) {
    // One end near the picture, so that many of these lines cross it.
    all.push_back(
        {anywhere(random), anywhere(random), anywhere(random) % 1000, anywhere(random) % 1000});
  }
  for (const auto& [x0, y0, x1, y1] : all) {
    TBitmap bitmap;
    DrawThinLine(bitmap, x0, y0, x1, y1, ColorToPixel(kInk));
    ASSERT_EQ(Inked(bitmap), OracleLine(x0, y0, x1, y1))
        << x0 << "," << y0 << " -> " << x1 << "," << y1;
  }
}

TEST(WideLine, StrokeIsAsWideAsThePenWithRoundEnds) {
  for (const int width : {2, 3, 4, 5, 10}) {
    TBitmap bitmap;
    TCanvas canvas(bitmap);
    canvas.Pen.SetWidth(width);
    canvas.MoveTo(300, 350);
    canvas.LineTo(400, 350);
    int rows = 0;
    // Column 350 is the middle of the stroke, far from both round ends, so the count there is the
    // plain thickness.
    for (int y = 300; y < 400; ++y) rows += bitmap.Pixel(350, y) != clWhite;
    EXPECT_EQ(rows, width) << "width " << width;
    // A half disc of diameter `width` lies beyond each end.
    int beyond = 0;
    for (int x = 401; x < 420; ++x) beyond += bitmap.Pixel(x, 350) != clWhite;
    // An odd width has one answer, 2 pixels for width 5. An even width cannot be centred on a
    // pixel, so width 4 may reach 1 or 2 pixels beyond the end.
    EXPECT_GE(beyond, (width - 1) / 2) << "width " << width;
    EXPECT_LE(beyond, width / 2) << "width " << width;
    EXPECT_EQ(bitmap.Pixel(300 - width, 350), clWhite);
  }
}

TEST(WideLine, HugeWidthsAndFarPointsFillWhatTheyCover) {
  TBitmap bitmap;
  DrawWideLine(bitmap, -2147483647, 350, 2147483647, 350, 2147483647, ColorToPixel(kInk));
  EXPECT_EQ(Inked(bitmap).size(), 700u * 700u);

  TBitmap band;
  const TRect changed =
      DrawWideLine(band, -2147483647, 350, 2147483647, 350, 5, ColorToPixel(kInk));
  // Width 5 around row 350 covers rows 348 to 352, and the bottom edge 353 is exclusive. The sides
  // are cut to the bitmap although the line runs far past both.
  EXPECT_EQ(changed, (TRect{0, 348, 700, 353}));
  EXPECT_EQ(Inked(band).size(), 700u * 5u);
}

TEST(Canvas, NegativePenWidthIsIgnored) {
  TPen pen;
  pen.SetWidth(4);
  pen.SetWidth(-3);
  EXPECT_EQ(pen.Width(), 4);
}

TEST(Canvas, WipingRectangleWhitensEveryPixelAndKeepsThePen) {
  TestHost host;
  TCanvas& canvas = host.canvas;
  canvas.Pen.SetWidth(5);
  canvas.Pen.Color = 0x0000FF;
  canvas.MoveTo(0, 0);
  canvas.LineTo(699, 699);
  canvas.Pen.SetWidth(0);
  // The outline falls on -1 and 700, just outside the picture's 0 to 699, so the red pen leaves no
  // frame and only the fill reaches the pixels.
  canvas.Rectangle(-1, -1, 701, 701);
  EXPECT_EQ(InkedPixels(host.bitmap), 0);
  EXPECT_EQ(canvas.PenPos(), (TPoint{699, 699}));
  EXPECT_EQ(canvas.Pen.Color, 0x0000FFu);
}

TEST(Canvas, RectangleOutlineLiesOnLeftRightMinusOneTopBottomMinusOne) {
  TBitmap bitmap;
  TCanvas canvas(bitmap);
  canvas.Pen.Color = kInk;
  canvas.Brush.Color = 0x00FF00;
  // The outline takes columns 10 and 14 and rows 20 and 23, and the brush fills what lies between.
  // Column 15 and row 24 stay white.
  canvas.Rectangle(10, 20, 15, 24);
  EXPECT_EQ(bitmap.Pixel(10, 20), kInk);
  EXPECT_EQ(bitmap.Pixel(14, 23), kInk);
  EXPECT_EQ(bitmap.Pixel(14, 20), kInk);
  EXPECT_EQ(bitmap.Pixel(12, 22), 0x00FF00u);
  EXPECT_EQ(bitmap.Pixel(15, 22), clWhite);
  EXPECT_EQ(bitmap.Pixel(12, 24), clWhite);
}

}  // namespace
