// The renderer's picture in the format asked for (or a worksheet), saved under the picture's name
// by the same rules as every save, or written to standard output.
#pragma once

#include <span>
#include <string>

#include "Bitmap.h"
#include "RenderOptions.h"
#include "StrokeRecording.h"

// Makes ready to write the format, so that a picture that cannot be made is reported before
// anything is drawn: a PNG, SVG or PDF needs the picture module. Throws Exception.
void PreparePicture(PictureFormat format);

// Throws EFCreateError or EWriteError with the save's wording.
void WritePicture(const TBitmap& bitmap, const StrokeRecording& strokes, PictureFormat format,
                  const std::string& output);

// A file made whole in memory, saved or written out as a picture is.
void WriteOutput(std::span<const unsigned char> file, const std::string& output);

inline bool IsVector(PictureFormat format) {
  return format == PictureFormat::Svg || format == PictureFormat::Pdf;
}
