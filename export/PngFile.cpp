#include "PngFile.h"

#include <cairo.h>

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
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface, AppendToBytes, &file);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw EOutOfResources();
  return file;
}
