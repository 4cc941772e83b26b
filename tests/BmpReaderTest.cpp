// Reading a BMP back: the program's own files at an awkward size, the 24-bit top-down files
// other programs save, and bytes that are no such file.
#include "BmpReader.h"

#include <gtest/gtest.h>

#include "support/BmpBytes.h"

namespace {

TBitmap Pattern(int width, int height) {
  TBitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      bitmap.SetPixel(x, y, static_cast<TColor>(x * 5 | y * 7 << 8 | (x + y) * 3 << 16));
    }
  }
  return bitmap;
}

void ExpectSamePixels(const TBitmap& read, const TBitmap& written) {
  ASSERT_EQ(read.Width(), written.Width());
  ASSERT_EQ(read.Height(), written.Height());
  for (int y = 0; y < read.Height(); ++y) {
    for (int x = 0; x < read.Width(); ++x) {
      ASSERT_EQ(read.Pixel(x, y), written.Pixel(x, y)) << x << "," << y;
    }
  }
}

TEST(BmpReader, ReadsBackWhatIsWrittenAtAnOddSize) {
  const TBitmap written = Pattern(47, 33);
  const auto read = ReadBmp(EncodeBmp(written));
  ASSERT_TRUE(read.has_value());
  ExpectSamePixels(*read, written);
}

// The same pattern as 24 bits a pixel, rows padded to 4 bytes and stored top row first.
TEST(BmpReader, ReadsTwentyFourBitsTopDown) {
  const TBitmap written = Pattern(47, 33);
  std::vector<unsigned char> file = EncodeBmp(written);
  file.resize(54);
  const std::size_t rowLength = (47 * 3 + 3) / 4 * 4;
  const auto put32 = [&file](std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) file[at + i] = value >> (8 * i) & 0xFF;
  };
  put32(22, static_cast<std::uint32_t>(-33));  // height: negative, top-down
  file[28] = 24;                               // bits per pixel
  for (int y = 0; y < 33; ++y) {
    for (int x = 0; x < 47; ++x) {
      const TColor colour = written.Pixel(x, y);
      file.push_back(colour >> 16 & 0xFF);
      file.push_back(colour >> 8 & 0xFF);
      file.push_back(colour & 0xFF);
    }
    file.resize(54 + (y + 1) * rowLength);
  }
  const auto read = ReadBmp(file);
  ASSERT_TRUE(read.has_value());
  ExpectSamePixels(*read, written);
}

TEST(BmpReader, BytesThatAreNoSuchFileAreRefused) {
  const std::vector<unsigned char> good = EncodeBmp(Pattern(5, 4));
  const auto changed = [&good](std::size_t at, unsigned char value) {
    std::vector<unsigned char> file = good;
    file[at] = value;
    return file;
  };
  const std::vector<std::vector<unsigned char>> wrong = {
      {},
      std::vector<unsigned char>(good.begin(), good.begin() + 53),  // header cut short
      std::vector<unsigned char>(good.begin(), good.end() - 1),     // pixels cut short
      changed(0, 'X'),                                              // not "BM"
      changed(28, 8),                                               // 8 bits a pixel
      changed(30, 1),                                               // compressed
      changed(26, 2),                                               // two planes
      changed(10, 0xFF),                                            // pixels past the end
      changed(21, 0x40),                                            // width of 1 Gi pixels
  };
  for (std::size_t i = 0; i < wrong.size(); ++i) {
    EXPECT_FALSE(ReadBmp(wrong[i]).has_value()) << i;
  }
}

}  // namespace
