// The picture as a BMP file: 32 bits per pixel, uncompressed, rows stored bottom-up.
#pragma once

#include <string>
#include <vector>

#include "Bitmap.h"
#include "WriteFunction.h"

std::vector<unsigned char> EncodeBmp(const TBitmap& bitmap);

// Writes the picture under exactly the given name by the rules of SaveFile. Throws
// EFCreateError or EWriteError with the save's wording.
void SaveBitmapToFile(const TBitmap& bitmap, const std::string& path,
                      const WriteFunction& write = DefaultWriteFunction());
