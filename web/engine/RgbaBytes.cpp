/*
 * Unpacks whole-number pixels into separate colour bytes.
 */
#include "RgbaBytes.h"

void WriteRgba(const TBitmap& picture, std::uint8_t* out) {
  for (int y = 0; y < picture.Height(); ++y) {
    const TPixel* row = picture.Row(y);
    for (int x = 0; x < picture.Width(); ++x, out += 4) {
      // Red sits highest here, unlike in TColor: 0x123456 gives 0x12, 0x34, 0x56.
      out[0] = (row[x] >> 16) & 0xFF;
      out[1] = (row[x] >> 8) & 0xFF;
      out[2] = row[x] & 0xFF;
      out[3] = 0xFF;
    }
  }
}
