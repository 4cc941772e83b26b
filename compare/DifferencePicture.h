// The pupil's picture with the difference drawn over it: missing ink in blue, extra ink in
// orange, two colours that eyes blind to red or green still tell apart. A pixel of the wrong
// colour, both missing and extra, is blue.
#pragma once

#include <optional>

#include "Bitmap.h"
#include "PictureComparison.h"

inline constexpr TColor kMissingColour = 0xB27200;  // blue #0072b2
inline constexpr TColor kExtraColour = 0x009FE6;    // orange #e69f00

// The colour the difference shows at a pixel, if any. A pixel of the wrong colour is both
// missing and extra: it shows what should be there.
inline std::optional<TColor> DifferenceColour(const PictureDifference& difference, int x, int y) {
  if (difference.MissingAt(x, y)) return kMissingColour;
  if (difference.ExtraAt(x, y)) return kExtraColour;
  return std::nullopt;
}

TBitmap DifferencePicture(const TBitmap& pupil, const PictureDifference& difference);
