/*
 * Decodes a BMP held in memory into a TBitmap, or gives nullopt when a header field or the file's
 * length rules it out. LittleEndianReader does no bounds checks of its own, so the size test at
 * the top of ReadBmp has to come before the first read. The bitmap is made only once the file is
 * known to hold every row.
 */
#include "BmpReader.h"

#include <cstdint>
#include <cstdlib>

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::int64_t kLargestSide = 16384;
constexpr std::uint32_t kNoCompression = 0;
constexpr std::uint32_t kBitFields = 3;  // 32 bits with masks: read as blue, green, red, unused

class LittleEndianReader {
 public:
  explicit LittleEndianReader(std::span<const unsigned char> bytes) : bytes_(bytes) {}
  std::uint16_t U16(std::size_t at) const { return bytes_[at] | bytes_[at + 1] << 8; }
  std::uint32_t U32(std::size_t at) const {
    return U16(at) | static_cast<std::uint32_t>(U16(at + 2)) << 16;
  }

 private:
  std::span<const unsigned char> bytes_;
};

}  // namespace

std::optional<TBitmap> ReadBmp(std::span<const unsigned char> file) {
  if (file.size() < kFileHeaderSize + kInfoHeaderSize) return std::nullopt;
  const LittleEndianReader in(file);
  if (in.U16(0) != 0x4D42) return std::nullopt;               // type: "BM"
  const std::uint32_t pixelDataOffset = in.U32(10);           // offset of the pixel data
  // Longer headers pass too, as the pixels are found through pixelDataOffset.
  if (in.U32(14) < kInfoHeaderSize) return std::nullopt;      // header size
  const auto width = static_cast<std::int32_t>(in.U32(18));   // width
  const auto height = static_cast<std::int32_t>(in.U32(22));  // height: negative is top-down
  const std::uint16_t planes = in.U16(26);                    // planes
  const std::uint16_t bitsPerPixel = in.U16(28);              // bits per pixel
  const std::uint32_t compression = in.U32(30);               // compression
  // Widened before the absolute value is taken, since -2^31 has no positive counterpart in 32
  // bits.
  const std::int64_t rows = std::llabs(static_cast<std::int64_t>(height));
  if (planes != 1 || width <= 0 || rows == 0 || width > kLargestSide || rows > kLargestSide) {
    return std::nullopt;
  }
  const bool known =
      (bitsPerPixel == 24 && compression == kNoCompression) ||
      (bitsPerPixel == 32 && (compression == kNoCompression || compression == kBitFields));
  if (!known) return std::nullopt;
  // Each row is padded to a whole number of 4-byte words.
  const std::size_t rowLength = (static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32 * 4;
  // The offset test comes first so that the unsigned subtraction cannot wrap. A 24-bit picture 3
  // pixels wide has 72 bits a row, so rowLength is (72 + 31) / 32 * 4 = 12, and two rows need 24
  // bytes after the offset.
  if (pixelDataOffset > file.size() ||
      (file.size() - pixelDataOffset) / rowLength < static_cast<std::size_t>(rows)) {
    return std::nullopt;
  }
  TBitmap bitmap(width, static_cast<int>(rows));
  const std::size_t bytesPerPixel = bitsPerPixel / 8;
  for (std::int64_t stored = 0; stored < rows; ++stored) {
    // With a height of 3, stored rows 0, 1 and 2 land on y = 2, 1 and 0.
    const int y = static_cast<int>(height > 0 ? rows - 1 - stored : stored);
    const unsigned char* at = file.data() + pixelDataOffset + stored * rowLength;
    for (int x = 0; x < width; ++x, at += bytesPerPixel) {
      const TColor colour = at[2] | at[1] << 8 | at[0] << 16;
      bitmap.SetPixel(x, y, colour);
    }
  }
  return bitmap;
}
