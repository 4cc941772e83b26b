/*
 * Wraps the encoders and the PNG reader in noexcept functions and hands them out as one constant
 * table, whose address the exported function returns. An exception from any of them ends here and
 * becomes false.
 */
#include "PictureModule.h"

#include "PngFile.h"
#include "VectorPicture.h"
#include "WorksheetPdf.h"

namespace {

template <typename Encode>
bool Encoded(Encode encode, std::vector<unsigned char>& file) noexcept {
  try {
    file = encode();
    return true;
  } catch (...) {
    // encode() may throw before the assignment, so whatever the caller's vector held earlier is
    // still there to clear.
    file.clear();
    return false;
  }
}

bool Png(const TBitmap& bitmap, std::vector<unsigned char>& file) noexcept {
  return Encoded([&] { return EncodePng(bitmap); }, file);
}

bool Vector(const StrokeRecording& strokes, VectorFormat format, int width, int height,
            std::vector<unsigned char>& file) noexcept {
  return Encoded([&] { return EncodeVectorPicture(strokes, format, width, height); }, file);
}

bool ReadPng(const std::vector<unsigned char>& file, DecodedPng& picture) noexcept {
  try {
    // Assigned only once DecodePng has returned, so a failed read leaves picture as it was.
    picture = DecodePng(file);
    return true;
  } catch (...) {
    return false;
  }
}

bool Sheet(const Worksheet& sheet, std::vector<unsigned char>& file) noexcept {
  return Encoded([&] { return EncodeWorksheet(sheet); }, file);
}

constexpr PictureEncoders kEncoders{TURTLEDRAW_VERSION, Png, Vector, ReadPng, Sheet};

}  // namespace

// The module's symbols are hidden but for this one.
extern "C" [[gnu::visibility("default")]] const PictureEncoders* TurtledrawPictureEncoders() {
  return &kEncoders;
}
