// Reads a BMP file back into a picture: the files this program writes (32 bits per pixel) and
// the 24-bit ones other programs save, uncompressed, stored bottom-up or top-down.
#pragma once

#include <optional>
#include <span>

#include "Bitmap.h"

// nullopt when the bytes are not such a BMP file, or one larger than 16384 pixels a side.
std::optional<TBitmap> ReadBmp(std::span<const unsigned char> file);
