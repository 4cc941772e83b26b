#include "Thumbnail.h"

#include <algorithm>
#include <cmath>

#include "DifferencePicture.h"

PicturePart DrawnPart(const TBitmap& picture) {
  const int size = picture.Width();
  int left = size, right = -1, top = size, bottom = -1;
  for (int y = 0; y < picture.Height(); ++y) {
    int x = 0;
    while (x < size && picture.Pixel(x, y) == clWhite) ++x;
    if (x == size) continue;
    int end = size - 1;
    while (picture.Pixel(end, y) == clWhite) --end;
    left = std::min(left, x);
    right = std::max(right, end);
    top = std::min(top, y);
    bottom = y;
  }
  if (right < 0) return {0, 0, size};
  const int drawn = std::max(right - left, bottom - top) + 1;
  // The margin grows with the figure: 15 % of it and 8 pixels.
  const int side =
      std::min(size, std::max(kSmallestPart, static_cast<int>(std::ceil(drawn * 1.15)) + 8));
  // Centred on the drawn part, halves rounded up, and kept within the picture.
  const auto place = [&](int low, int high) {
    const int centred = static_cast<int>(std::floor((low + high - side) / 2.0 + 0.5));
    return std::clamp(centred, 0, size - side);
  };
  return {place(left, right), place(top, bottom), side};
}

TBitmap Thumbnail(const TBitmap& picture, const PicturePart& part) {
  TBitmap small(kThumbnailSide, kThumbnailSide);
  // The block of picture pixels behind thumbnail pixel i along one side, at least one pixel.
  const auto from = [&](int i) { return part.Side * i / kThumbnailSide; };
  const auto to = [&](int i) {
    return std::max(from(i) + 1, part.Side * (i + 1) / kThumbnailSide);
  };
  for (int y = 0; y < kThumbnailSide; ++y) {
    for (int x = 0; x < kThumbnailSide; ++x) {
      TColor chosen = clWhite;
      for (int py = part.Y + from(y); py < part.Y + to(y); ++py) {
        for (int px = part.X + from(x); px < part.X + to(x); ++px) {
          const TColor colour = picture.Pixel(px, py);
          const bool marked = colour == kMissingColour || colour == kExtraColour;
          if (marked || chosen == clWhite) chosen = colour;
        }
      }
      small.SetPixel(x, y, chosen);
    }
  }
  return small;
}
