// A picture's whole BMP file in memory, for comparing pictures in tests.
#pragma once

#include <vector>

#include "BmpFile.h"

inline std::vector<unsigned char> EncodeBmp(const TBitmap& bitmap) {
  std::vector<unsigned char> file;
  WriteBmp(bitmap, [&](std::span<const unsigned char> piece) {
    file.insert(file.end(), piece.begin(), piece.end());
    return true;
  });
  return file;
}
