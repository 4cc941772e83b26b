// PNG, SVG and PDF (pictures and worksheets) are made in a module of their own, which turtle-render
// loads only when one of them is asked for: a BMP run then loads neither cairo nor the score of
// libraries it needs.
#pragma once

#include <vector>

#include "Bitmap.h"
#include "PngFile.h"
#include "StrokeRecording.h"
#include "VectorFormat.h"
#include "Worksheet.h"

// What the module offers. Each call returns false, and leaves `file` empty, when cairo cannot
// make the file (or read it); nothing is thrown across the module's edge. The two sides share C++
// types, so a module is used only by the turtle-render of its own version.
struct PictureEncoders {
  const char* Version;
  bool (*Png)(const TBitmap& bitmap, std::vector<unsigned char>& file) noexcept;
  bool (*Vector)(const StrokeRecording& strokes, VectorFormat format, int width, int height,
                 std::vector<unsigned char>& file) noexcept;
  // Reads a PNG's pixels; false when it cannot.
  bool (*ReadPng)(const std::vector<unsigned char>& file, DecodedPng& picture) noexcept;
  // The tasks on A4 pages, as a PDF.
  bool (*Worksheet)(const Worksheet& sheet, std::vector<unsigned char>& file) noexcept;
};

// The module's one exported symbol, looked up by this name.
extern "C" const PictureEncoders* TurtledrawPictureEncoders();
inline constexpr char kPictureEncodersSymbol[] = "TurtledrawPictureEncoders";
