#include "PictureOutput.h"

#include <unistd.h>

#include "BmpFile.h"
#include "Exception.h"
#include "SaveFile.h"

#if defined(TURTLEDRAW_EXPORT)
#include "LoadPictureModule.h"
#endif

namespace {

#if !defined(TURTLEDRAW_EXPORT)
// A build without cairo (as the ARM64 one is here) writes BMP only.
void PrepareEncoder(PictureFormat format) {
  if (format != PictureFormat::Bmp) {
    throw Exception("this turtle-render was built without PNG, SVG and PDF; it writes BMP only");
  }
}

std::vector<unsigned char> Encode(const TBitmap& bitmap, const StrokeRecording&, PictureFormat) {
  return EncodeBmp(bitmap);
}
#else
void PrepareEncoder(PictureFormat format) {
  if (format != PictureFormat::Bmp) LoadPictureModule();
}

std::vector<unsigned char> Encode(const TBitmap& bitmap, const StrokeRecording& strokes,
                                  PictureFormat format) {
  if (format == PictureFormat::Bmp) return EncodeBmp(bitmap);
  const PictureEncoders& encoders = LoadPictureModule();
  std::vector<unsigned char> file;
  const bool made =
      format == PictureFormat::Png
          ? encoders.Png(bitmap, file)
          : encoders.Vector(strokes,
                            format == PictureFormat::Svg ? VectorFormat::Svg : VectorFormat::Pdf,
                            bitmap.Width(), bitmap.Height(), file);
  if (!made) throw EOutOfResources();
  return file;
}
#endif

}  // namespace

void PreparePicture(PictureFormat format) {
  PrepareEncoder(format);
}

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
