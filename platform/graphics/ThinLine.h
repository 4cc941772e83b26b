// One-pixel lines: the start pixel is drawn, the end pixel is not, and only the pixels that lie
// on the bitmap are visited, however far away the end points are.
#pragma once

#include <cstdint>

#include "Bitmap.h"

// Draws the line from (x0, y0) up to but not including (x1, y1); returns the pixels touched.
TRect DrawThinLine(TBitmap& bitmap, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                   std::int64_t y1, TPixel pixel);
