#include "BmpFile.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

#include "Exception.h"

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint16_t kBitsPerPixel = 32;

class LittleEndianWriter {
 public:
  explicit LittleEndianWriter(std::vector<unsigned char>& out) : out_(out) {}
  void U8(std::uint8_t value) { out_.push_back(value); }
  void U16(std::uint16_t value) {
    U8(value & 0xFF);
    U8(value >> 8);
  }
  void U32(std::uint32_t value) {
    U16(value & 0xFFFF);
    U16(value >> 16);
  }

 private:
  std::vector<unsigned char>& out_;
};

}  // namespace

bool WriteBmp(const TBitmap& bitmap, const FilePieceWriter& write) {
  const auto width = static_cast<std::uint32_t>(bitmap.Width());
  const auto height = static_cast<std::uint32_t>(bitmap.Height());
  // At 32 bits per pixel a row is always a whole number of 4-byte words: no padding.
  const std::uint32_t rowLength = width * (kBitsPerPixel / 8);
  const std::uint32_t pixelDataSize = rowLength * height;
  const std::uint32_t pixelDataOffset = kFileHeaderSize + kInfoHeaderSize;

  std::vector<unsigned char> header;
  LittleEndianWriter out(header);
  out.U16(0x4D42);                           // type: "BM"
  out.U32(pixelDataOffset + pixelDataSize);  // file size
  out.U16(0);                                // reserved
  out.U16(0);                                // reserved
  out.U32(pixelDataOffset);                  // offset of the pixel data

  out.U32(kInfoHeaderSize);  // header size
  out.U32(width);            // width
  out.U32(height);           // height: positive, so rows are stored bottom-up
  out.U16(1);                // planes
  out.U16(kBitsPerPixel);    // bits per pixel
  out.U32(0);                // compression: none
  out.U32(pixelDataSize);    // size of the pixel data
  out.U32(0);                // horizontal pixels per metre
  out.U32(0);                // vertical pixels per metre
  out.U32(0);                // colours used
  out.U32(0);                // important colours
  if (!write(header)) return false;

  // Rows a piece at a time, bottom row first, each pixel as blue, green, red and 0.
  const std::size_t rowsAPiece = std::max<std::size_t>(1, (std::size_t{1} << 16) / rowLength);
  std::vector<unsigned char> piece(rowsAPiece * rowLength);
  for (int y = bitmap.Height() - 1; y >= 0;) {
    unsigned char* at = piece.data();
    for (std::size_t row = 0; row < rowsAPiece && y >= 0; ++row, --y) {
      const TPixel* pixels = bitmap.Row(y);
      for (int x = 0; x < bitmap.Width(); ++x, at += 4) {
        at[0] = pixels[x] & 0xFF;
        at[1] = (pixels[x] >> 8) & 0xFF;
        at[2] = (pixels[x] >> 16) & 0xFF;
        at[3] = 0;
      }
    }
    if (!write({piece.data(), at})) return false;
  }
  return true;
}

void SaveBitmapToFile(const TBitmap& bitmap, const std::string& path, const WriteFunction& write) {
  try {
    SaveFile(
        path, [&](const FilePieceWriter& piece) { return WriteBmp(bitmap, piece); }, write);
  } catch (const std::bad_alloc&) {
    throw EOutOfResources();
  }
}
