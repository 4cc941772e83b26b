/*
 * Paints the colours DifferenceColour gives over a copy of the pupil's bitmap; pixels without one
 * stay as drawn.
 */
#include "DifferencePicture.h"

TBitmap DifferencePicture(const TBitmap& pupil, const PictureDifference& difference) {
  TBitmap picture = pupil;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (const auto colour = DifferenceColour(difference, x, y)) picture.SetPixel(x, y, *colour);
    }
  }
  return picture;
}
