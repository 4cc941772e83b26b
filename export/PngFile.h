// The picture as a PNG file: the bitmap's pixels exactly, losslessly compressed.
#pragma once

#include <vector>

#include "Bitmap.h"

// Throws EOutOfResources when cairo cannot make the file.
std::vector<unsigned char> EncodePng(const TBitmap& bitmap);
