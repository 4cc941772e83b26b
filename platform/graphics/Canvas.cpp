/*
 * Carries out line and rectangle commands on the bitmap and reports the area touched. Single lines
 * and rectangle sides both go through Stroke, which picks a drawing routine and returns its
 * rectangle for Changed to pass on. OnStroke hears of the lines from LineTo but not of a
 * rectangle's sides.
 */
#include "Canvas.h"

#include <algorithm>

#include "ThinLine.h"
#include "WideLine.h"

namespace {

// Narrows to int without moving an outside coordinate onto the bitmap: for size 100, -5000 becomes
// -1 and 70000 becomes 100.
int ClampToBitmap(std::int64_t value, int size) {
  return static_cast<int>(std::clamp<std::int64_t>(value, -1, size));
}

}  // namespace

TRect TCanvas::Stroke(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  const TPixel pixel = ColorToPixel(Pen.Color);
  // Width 0 and one-pixel lines of no length are not held and go on to DrawThinLine.
  if (StrokeShapes::Holds(x1 - x0, y1 - y0, Pen.Width())) {
    return shapes_.Draw(bitmap_, x0, y0, static_cast<int>(x1 - x0), static_cast<int>(y1 - y0),
                        Pen.Width(), pixel);
  }
  if (Pen.Width() <= 1) return DrawThinLine(bitmap_, x0, y0, x1, y1, pixel);
  return DrawWideLine(bitmap_, x0, y0, x1, y1, Pen.Width(), pixel);
}

void TCanvas::LineTo(std::int32_t x, std::int32_t y) {
  const TPoint from = penPos_;
  penPos_ = {x, y};
  if (Pen.Style == psClear) return;
  Changed(Stroke(from.X, from.Y, x, y));
  if (OnStroke) [[unlikely]] {
    OnStroke({from, penPos_, Pen.Width(), Pen.Color});
  }
}

void TCanvas::Rectangle(std::int32_t left, std::int32_t top, std::int32_t right,
                        std::int32_t bottom) {
  std::int64_t l = std::min(left, right), r = std::max(left, right);
  std::int64_t t = std::min(top, bottom), b = std::max(top, bottom);
  if (r - l < 1 || b - t < 1) return;
  // Without an outline the filled area is a pixel narrower and shorter, as the outline's
  // right and bottom edges are not there to take that pixel.
  const bool outlined = Pen.Style == psSolid;
  const std::int64_t fillRight = outlined ? r : r - 1;
  const std::int64_t fillBottom = outlined ? b : b - 1;
  const TRect fill{ClampToBitmap(l, bitmap_.Width()), ClampToBitmap(t, bitmap_.Height()),
                   ClampToBitmap(fillRight, bitmap_.Width()),
                   ClampToBitmap(fillBottom, bitmap_.Height())};
  // Filled before the sides are drawn, so that the outline ends up on top.
  TRect changed = bitmap_.Fill(fill, ColorToPixel(Brush.Color));
  if (outlined) {
    // Each side leaves its end pixel to the next side, which starts there. For (0, 0, 4, 3) a
    // one-pixel pen draws 3 + 2 + 3 + 2 = 10 pixels, the whole border.
    const std::int64_t corners[][2] = {{l, t}, {r - 1, t}, {r - 1, b - 1}, {l, b - 1}};
    for (int side = 0; side < 4; ++side) {
      const auto* from = corners[side];
      const auto* to = corners[(side + 1) % 4];
      changed = changed.United(Stroke(from[0], from[1], to[0], to[1]));
    }
  }
  Changed(changed);
}
