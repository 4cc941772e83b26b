// The renderer's picture in the format asked for, saved under the picture's name by the same
// rules as every save, or written to standard output.
#pragma once

#include <string>

#include "Bitmap.h"
#include "RenderOptions.h"
#include "StrokeRecording.h"

// Throws EFCreateError or EWriteError with the save's wording.
void WritePicture(const TBitmap& bitmap, const StrokeRecording& strokes, PictureFormat format,
                  const std::string& output);

inline bool IsVector(PictureFormat format) {
  return format == PictureFormat::Svg || format == PictureFormat::Pdf;
}
