/*
 * Reduces a bitmap, read row by row, to a mask of one byte per pixel or to a list of its distinct
 * colours. InkOf and InkOfColour differ just in the test they hand to MaskWhere. Colours are
 * converted to TPixel before the loops, so that pixels are compared as stored.
 */
#include "InkMask.h"

#include <algorithm>

namespace {

template <typename IsInk>
InkMask MaskWhere(const TBitmap& picture, IsInk isInk) {
  InkMask mask{picture.Width(), picture.Height(), {}};
  mask.Ink.resize(static_cast<std::size_t>(mask.Width) * mask.Height);
  std::size_t at = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    const TPixel* row = picture.Row(y);
    for (int x = 0; x < picture.Width(); ++x) mask.Ink[at++] = isInk(row[x]) ? 1 : 0;
  }
  return mask;
}

}  // namespace

InkMask InkOf(const TBitmap& picture) {
  static constexpr TPixel kWhite = ColorToPixel(clWhite);
  return MaskWhere(picture, [](TPixel pixel) { return pixel != kWhite; });
}

InkMask InkOfColour(const TBitmap& picture, TColor colour) {
  const TPixel wanted = ColorToPixel(colour);
  return MaskWhere(picture, [wanted](TPixel pixel) { return pixel == wanted; });
}

std::vector<TColor> InkColours(const TBitmap& picture) {
  const TPixel white = ColorToPixel(clWhite);
  std::vector<TPixel> seen;
  // Starting from white, which the loop skips anyway, lets the first inked pixel through.
  TPixel last = white;
  for (int y = 0; y < picture.Height(); ++y) {
    const TPixel* row = picture.Row(y);
    for (int x = 0; x < picture.Width(); ++x) {
      // Strokes are runs of one colour: most pixels repeat the one before.
      if (row[x] == white || row[x] == last) continue;
      last = row[x];
      // For red, red, blue, red the search runs three times, and the last finds red already
      // listed.
      if (std::find(seen.begin(), seen.end(), last) == seen.end()) seen.push_back(last);
    }
  }
  std::vector<TColor> colours;
  for (TPixel pixel : seen) colours.push_back(PixelToColor(pixel));
  return colours;
}
