/*
 * Makes a white bitmap and fills rectangles of it, clipped to its bounds, row by row through
 * FillPixels.
 */
#include "Bitmap.h"

#include <algorithm>
#include <new>

#include "Exception.h"

TBitmap::TBitmap(int width, int height) : width_(width), height_(height) {
  // Must come before the casts below, which would turn a negative side into a huge size.
  if (width <= 0 || height <= 0) throw EOutOfResources();
  try {
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                   ColorToPixel(clWhite));
  } catch (const std::bad_alloc&) {
    throw EOutOfResources();
  }
}

[[gnu::noinline]] void FillPixels(TPixel* row, std::size_t count, TPixel pixel) {
  std::fill_n(row, count, pixel);
}

TRect TBitmap::Fill(const TRect& rect, TPixel pixel) {
  // Right and Bottom are exclusive: on a width of 100, a rect from -5 to 120 becomes 0 to 100.
  const TRect area{std::max(rect.Left, 0), std::max(rect.Top, 0), std::min(rect.Right, width_),
                   std::min(rect.Bottom, height_)};
  if (area.IsEmpty()) return {};
  for (int y = area.Top; y < area.Bottom; ++y) {
    FillPixels(Row(y) + area.Left, static_cast<std::size_t>(area.Right - area.Left), pixel);
  }
  return area;
}
