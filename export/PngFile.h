// The picture as a PNG file: the bitmap's pixels exactly, losslessly compressed; and a PNG read
// back, as a target to compare with.
#pragma once

#include <vector>

#include "Bitmap.h"

// Throws EOutOfResources when cairo cannot make the file.
std::vector<unsigned char> EncodePng(const TBitmap& bitmap);

// A PNG's pixels in the bitmap's form, rows top first. They are not a TBitmap: the module uses
// the bitmap through its header only.
struct DecodedPng {
  int Width = 0;
  int Height = 0;
  std::vector<TPixel> Pixels;
};

// The PNG's pixels laid over white, so that transparency reads as the white picture. Throws
// EReadError when cairo cannot read it, EOutOfResources when it is larger than 16384 a side.
DecodedPng DecodePng(const std::vector<unsigned char>& file);
