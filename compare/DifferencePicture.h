// The pupil's picture with the difference drawn over it: missing ink in blue, extra ink in
// orange, two colours that eyes blind to red or green still tell apart. A pixel of the wrong
// colour, both missing and extra, is blue.
#pragma once

#include "Bitmap.h"
#include "PictureComparison.h"

inline constexpr TColor kMissingColour = 0xB27200;  // blue #0072b2
inline constexpr TColor kExtraColour = 0x009FE6;    // orange #e69f00

TBitmap DifferencePicture(const TBitmap& pupil, const PictureDifference& difference);
