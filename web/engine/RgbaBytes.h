// Pictures as the page's canvases take them: RGBA bytes, rows top first.
#pragma once

#include <cstdint>

#include "Bitmap.h"

// Writes the picture's 4 × width × height bytes at out, every pixel opaque.
void WriteRgba(const TBitmap& picture, std::uint8_t* out);
