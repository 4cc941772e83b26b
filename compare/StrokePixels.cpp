// Each stroke drawn in black on white and the scratch picture made white again where it touched.
#include "StrokePixels.h"

#include <algorithm>

// The scratch picture is kept from one stroke to the next, and canvas_ draws into it for as long
// as this object lives.
StrokePixels::StrokePixels(int width, int height) : scratch_(width, height) {
  canvas_.OnChange = [this](const TRect& changed) { touched_ = touched_.United(changed); };
}

bool StrokePixels::ForEach(const TStroke& stroke,
                           const std::function<void(std::size_t at)>& visit) {
  // Tested before drawing, so the stroke that passes the limit is still visited in full.
  if (reads_ > kMostReads) return false;
  static constexpr TPixel kWhite = ColorToPixel(clWhite);
  touched_ = {};
  canvas_.Pen.Style = psSolid;
  canvas_.Pen.Color = clBlack;
  canvas_.Pen.SetWidth(stroke.Width);
  canvas_.MoveTo(stroke.From.X, stroke.From.Y);
  canvas_.LineTo(stroke.To.X, stroke.To.Y);
  // A stroke may reach past the picture's edge, and rows are read only inside it.
  const int left = std::max(touched_.Left, 0);
  const int right = std::min(touched_.Right, scratch_.Width());
  const int top = std::max(touched_.Top, 0);
  const int bottom = std::min(touched_.Bottom, scratch_.Height());
  // Without this test a negative difference, cast to unsigned, would use up the reads at once.
  if (right > left && bottom > top) {
    reads_ += static_cast<std::uint64_t>(right - left) * static_cast<std::uint64_t>(bottom - top);
  }
  for (int y = top; y < bottom; ++y) {
    TPixel* row = scratch_.Row(y);
    for (int x = left; x < right; ++x) {
      if (row[x] == kWhite) continue;
      visit(static_cast<std::size_t>(y) * scratch_.Width() + x);
      row[x] = kWhite;
    }
  }
  return true;
}
