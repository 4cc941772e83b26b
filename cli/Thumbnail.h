// The small pictures of the class's page: the part of the picture where anything is drawn, with
// a margin, as the page's class view crops its thumbnails (web/src/thumbnail.js), so that a
// small figure and its thin lines are still seen in a grid of many.
#pragma once

#include "Bitmap.h"

// A square part of a picture.
struct PicturePart {
  int X = 0;
  int Y = 0;
  int Side = 0;
  bool operator==(const PicturePart&) const = default;
};

// The smallest part shown, so that a dot or a short line is not blown up to fill the thumbnail.
inline constexpr int kSmallestPart = 140;
// The thumbnail's side in pixels.
inline constexpr int kThumbnailSide = 175;

// The square around every pixel that is not white, with a margin, within the picture; the whole
// picture when it is all white. For a square picture.
PicturePart DrawnPart(const TBitmap& picture);

// The part scaled to kThumbnailSide: each thumbnail pixel shows the difference's colour where
// its block of the picture has one, else any ink in it, so that a line one pixel wide stays in
// sight.
TBitmap Thumbnail(const TBitmap& picture, const PicturePart& part);
