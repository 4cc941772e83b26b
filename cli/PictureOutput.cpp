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

std::vector<unsigned char> EncodeWithModule(const TBitmap&, const StrokeRecording&,
                                            PictureFormat format) {
  PrepareEncoder(format);  // refuses every format but BMP
  return {};
}
#else
void PrepareEncoder(PictureFormat format) {
  if (format != PictureFormat::Bmp) LoadPictureModule();
}

// A PNG, SVG or PDF, made whole in memory by the picture module.
std::vector<unsigned char> EncodeWithModule(const TBitmap& bitmap, const StrokeRecording& strokes,
                                            PictureFormat format) {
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

void WriteContents(const FileContents& contents, const std::string& output) {
  if (output == "-") {
    const bool written = contents([](std::span<const unsigned char> piece) {
      return WriteAll(DefaultWriteFunction(), STDOUT_FILENO, piece.data(), piece.size());
    });
    if (!written) throw EWriteError();
    return;
  }
  SaveFile(output, contents);
}

}  // namespace

void PreparePicture(PictureFormat format) {
  PrepareEncoder(format);
}

void WritePicture(const TBitmap& bitmap, const StrokeRecording& strokes, PictureFormat format,
                  const std::string& output) {
  // A BMP is written as it is made, a piece at a time, so it is never held whole.
  std::vector<unsigned char> file;
  if (format != PictureFormat::Bmp) file = EncodeWithModule(bitmap, strokes, format);
  WriteContents(
      [&](const FilePieceWriter& piece) {
        return format == PictureFormat::Bmp ? WriteBmp(bitmap, piece) : piece(file);
      },
      output);
}

void WriteOutput(std::span<const unsigned char> file, const std::string& output) {
  WriteContents([&](const FilePieceWriter& piece) { return piece(file); }, output);
}
