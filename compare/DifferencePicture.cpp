#include "DifferencePicture.h"

TBitmap DifferencePicture(const TBitmap& pupil, const PictureDifference& difference) {
  TBitmap picture = pupil;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      // A pixel of the wrong colour is both: it shows what should be there.
      if (difference.MissingAt(x, y)) {
        picture.SetPixel(x, y, kMissingColour);
      } else if (difference.ExtraAt(x, y)) {
        picture.SetPixel(x, y, kExtraColour);
      }
    }
  }
  return picture;
}
