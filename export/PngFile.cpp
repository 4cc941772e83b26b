/*
 * Turns a bitmap into PNG bytes and PNG bytes back into pixels, both through cairo's stream
 * callbacks, so no file on disk is touched. Each direction lends a pixel buffer to a cairo
 * surface, which neither copies nor frees it, so the buffer has to outlive the surface. A failure
 * that cairo reports is thrown as an exception once the cairo objects have been destroyed.
 */
#include "PngFile.h"

#include <cairo.h>

#include <algorithm>

#include "CairoStream.h"
#include "Exception.h"

std::vector<unsigned char> EncodePng(const TBitmap& bitmap) {
  // cairo's RGB24 pixel is a 32-bit word 0x??RRGGBB with the top byte ignored: the bitmap's own
  // 0xFFRRGGBB words, handed over as they are. cairo only reads them here.
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, bitmap.Width());
  if (stride != bitmap.BytesPerLine()) throw EOutOfResources();
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<TPixel*>(bitmap.Bits())), CAIRO_FORMAT_RGB24,
      bitmap.Width(), bitmap.Height(), stride);
  std::vector<unsigned char> file;
  // A surface that could not be created carries its error, and this call returns it, so one check
  // covers both steps.
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface, AppendToBytes, &file);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw EOutOfResources();
  return file;
}

namespace {

struct PngSource {
  const std::vector<unsigned char>& Bytes;
  std::size_t At = 0;
};

cairo_status_t ReadFromBytes(void* closure, unsigned char* data, unsigned int length) {
  auto* source = static_cast<PngSource*>(closure);
  // At never passes the size, so the subtraction cannot wrap. With 10 bytes, 8 of them read, a
  // request for 4 is refused.
  if (source->Bytes.size() - source->At < length) return CAIRO_STATUS_READ_ERROR;
  std::copy_n(source->Bytes.data() + source->At, length, data);
  source->At += length;
  return CAIRO_STATUS_SUCCESS;
}

constexpr int kLargestSide = 16384;

}  // namespace

DecodedPng DecodePng(const std::vector<unsigned char>& file) {
  PngSource source{file};
  cairo_surface_t* png = cairo_image_surface_create_from_png_stream(ReadFromBytes, &source);
  if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(png);
    throw EReadError();
  }
  const int width = cairo_image_surface_get_width(png);
  const int height = cairo_image_surface_get_height(png);
  if (width > kLargestSide || height > kLargestSide) {
    cairo_surface_destroy(png);
    throw EOutOfResources();
  }
  DecodedPng decoded{width, height, {}};
  // Painting blends over this white: a fully transparent pixel leaves it, an opaque one replaces
  // it.
  decoded.Pixels.assign(static_cast<std::size_t>(width) * height, ColorToPixel(clWhite));
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(decoded.Pixels.data()), CAIRO_FORMAT_RGB24, width, height,
      width * static_cast<int>(sizeof(TPixel)));
  cairo_t* painter = cairo_create(surface);
  cairo_set_source_surface(painter, png, 0, 0);
  cairo_paint(painter);
  // Read before the painter is destroyed, since the status goes with it.
  const cairo_status_t status = cairo_status(painter);
  cairo_destroy(painter);
  cairo_surface_destroy(surface);
  cairo_surface_destroy(png);
  if (status != CAIRO_STATUS_SUCCESS) throw EOutOfResources();
  // cairo leaves the top byte of an RGB24 pixel undefined; the bitmap's is always 0xFF.
  for (TPixel& pixel : decoded.Pixels) pixel |= 0xFF000000u;
  return decoded;
}
