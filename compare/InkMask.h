// Which pixels of a picture carry ink: every pixel that is not white, or only those of one
// colour. The comparison of pictures works on these masks.
#pragma once

#include <cstdint>
#include <vector>

#include "Bitmap.h"

struct InkMask {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Ink;  // 1 for ink, rows top first

  bool At(int x, int y) const { return Ink[static_cast<std::size_t>(y) * Width + x] != 0; }
};

// Every pixel that is not white.
InkMask InkOf(const TBitmap& picture);

// The pixels of exactly this colour.
InkMask InkOfColour(const TBitmap& picture, TColor colour);

// The colours of the picture's ink, each once, in the order first met reading row by row.
std::vector<TColor> InkColours(const TBitmap& picture);
