// Strokes two or more pixels wide: every pixel whose centre lies within half the width of the
// segment is drawn, which gives round ends and round joints between consecutive strokes.
#pragma once

#include <cstdint>

#include "Bitmap.h"

// Returns the pixels touched. The cost is one span per bitmap row at most, so a stroke wider
// than the picture costs no more than filling it.
TRect DrawWideLine(TBitmap& bitmap, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                   std::int64_t y1, int width, TPixel pixel);
