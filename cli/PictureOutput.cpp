#include "PictureOutput.h"

#include <unistd.h>

#include "BmpFile.h"
#include "Exception.h"
#include "SaveFile.h"

#if defined(TURTLEDRAW_EXPORT)
#include "PngFile.h"
#include "VectorPicture.h"
#endif

namespace {

#if !defined(TURTLEDRAW_EXPORT)
// A build without cairo (as the ARM64 one is here) writes BMP only.
std::vector<unsigned char> Encode(const TBitmap& bitmap, const StrokeRecording&,
                                  PictureFormat format) {
  if (format != PictureFormat::Bmp) {
    throw Exception("this turtle-render was built without PNG, SVG and PDF; it writes BMP only");
  }
  return EncodeBmp(bitmap);
}
#else
std::vector<unsigned char> Encode(const TBitmap& bitmap, const StrokeRecording& strokes,
                                  PictureFormat format) {
  switch (format) {
    case PictureFormat::Png:
      return EncodePng(bitmap);
    case PictureFormat::Svg:
      return EncodeVectorPicture(strokes, VectorFormat::Svg, bitmap.Width(), bitmap.Height());
    case PictureFormat::Pdf:
      return EncodeVectorPicture(strokes, VectorFormat::Pdf, bitmap.Width(), bitmap.Height());
    case PictureFormat::Bmp:
      break;
  }
  return EncodeBmp(bitmap);
}
#endif

}  // namespace

void WritePicture(const TBitmap& bitmap, const StrokeRecording& strokes, PictureFormat format,
                  const std::string& output) {
  const std::vector<unsigned char> file = Encode(bitmap, strokes, format);
  if (output == "-") {
    if (!WriteAll(DefaultWriteFunction(), STDOUT_FILENO, file.data(), file.size())) {
      throw EWriteError();
    }
    return;
  }
  SaveFile(output, file);
}
