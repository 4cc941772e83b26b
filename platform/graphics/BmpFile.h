// The picture as a BMP file: 32 bits per pixel, uncompressed, rows stored bottom-up.
#pragma once

#include <string>

#include "Bitmap.h"
#include "SaveFile.h"
#include "WriteFunction.h"

// Hands the file to `write` in pieces of about 64 KB, so that it is never held whole; returns
// false as soon as `write` does.
bool WriteBmp(const TBitmap& bitmap, const FilePieceWriter& write);

// Writes the picture under exactly the given name by the rules of SaveFile. Throws
// EFCreateError or EWriteError with the save's wording.
void SaveBitmapToFile(const TBitmap& bitmap, const std::string& path,
                      const WriteFunction& write = DefaultWriteFunction());
