#include "PictureOutput.h"

#include <unistd.h>

#include "BmpFile.h"
#include "Exception.h"
#include "PngFile.h"
#include "SaveFile.h"
#include "VectorPicture.h"

namespace {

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
