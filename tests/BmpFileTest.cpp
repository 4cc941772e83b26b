/*
 * Checks the bytes a bitmap is encoded to and what saving them does to a folder. The first tests
 * encode in memory and read header fields and pixels back at computed offsets. One test then takes
 * the pieces through a callback that can report failure. The rest save into a temporary folder of
 * their own and look at contents, error messages, file type or the number of entries left.
 */
#include "BmpFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <cerrno>
#include <numeric>

#include "Exception.h"
#include "support/BmpBytes.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"

namespace {

// Little-endian: the highest byte is shifted in first, so 76 E8 1D 00 gives 1960054. The cast
// keeps bytes above 127 from being sign-extended over the others.
std::uint32_t U32At(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::uint16_t U16At(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    static_cast<unsigned char>(bytes[at + 1]) << 8);
}

std::string Encoded(const TBitmap& bitmap) {
  const auto bytes = EncodeBmp(bitmap);
  return {bytes.begin(), bytes.end()};
}

TEST(BmpFile, HeaderFieldsOfTheWholePicture) {
  const std::string file = Encoded(TBitmap());
  // 54 header bytes plus 700 * 700 pixels of 4 bytes.
  ASSERT_EQ(file.size(), 1960054u);
  EXPECT_EQ(file.substr(0, 2), "BM");
  struct Field {
    std::size_t offset;
    int size;
    std::uint32_t value;
  };
  const Field fields[] = {
      {2, 4, 1960054},  {6, 2, 0},    {8, 2, 0},  {10, 4, 54}, {14, 4, 40},
      {18, 4, 700},     {22, 4, 700}, {26, 2, 1}, {28, 2, 32}, {30, 4, 0},
      {34, 4, 1960000}, {38, 4, 0},   {42, 4, 0}, {46, 4, 0},  {50, 4, 0},
  };
  for (const auto& f : fields) {
    const std::uint32_t value = f.size == 4 ? U32At(file, f.offset) : U16At(file, f.offset);
    EXPECT_EQ(value, f.value) << "field at offset " << f.offset;
  }
  // A fresh picture is white: blue, green, red 255 and a zero byte in every pixel.
  for (std::size_t at = 54; at < file.size(); at += 4) {
    ASSERT_EQ(U32At(file, at), 0x00FFFFFFu) << "pixel byte " << at;
  }
}

TEST(BmpFile, RowsAreStoredBottomUpAsBlueGreenRed) {
  TBitmap bitmap;
  bitmap.SetPixel(0, 0, 0x0000FF);      // red, top left
  bitmap.SetPixel(699, 699, 0xFF0000);  // blue, bottom right
  bitmap.SetPixel(5, 699, 0x00FF00);    // green, bottom row
  const std::string file = Encoded(bitmap);
  // Row 699 is stored first and a row takes 700 * 4 = 2800 bytes, so pixel (0, 0) lies at 54 + 699
  // * 2800 = 1957254.
  auto pixelAt = [&](int x, int y) { return U32At(file, 54 + (699 - y) * 2800 + x * 4); };
  EXPECT_EQ(pixelAt(0, 0), 0x00FF0000u);  // bytes 00 00 FF 00
  EXPECT_EQ(pixelAt(699, 699), 0x000000FFu);
  EXPECT_EQ(pixelAt(5, 699), 0x0000FF00u);
  EXPECT_EQ(U32At(file, 54 + 5 * 4), 0x0000FF00u);  // the bottom row comes first
}

TEST(BmpFile, RoundTripAtAnOddSize) {
  TBitmap bitmap(47, 33);
  // The channels peak at 46 * 5 = 230, 32 * 7 = 224 and 63, so none carries into the next, and
  // swapped channels or misplaced rows show up as differences.
  for (int y = 0; y < 33; ++y)
    for (int x = 0; x < 47; ++x)
      bitmap.SetPixel(x, y, static_cast<TColor>(x * 5 + y * 7 * 256 + (x ^ y) * 65536));
  const std::string file = Encoded(bitmap);
  ASSERT_EQ(file.size(), 54u + 47 * 33 * 4);
  EXPECT_EQ(U32At(file, 18), 47u);
  EXPECT_EQ(U32At(file, 22), 33u);
  for (int y = 0; y < 33; ++y)
    for (int x = 0; x < 47; ++x) {
      const std::uint32_t stored = U32At(file, 54 + ((32 - y) * 47 + x) * 4);
      ASSERT_EQ(PixelToColor(stored), bitmap.Pixel(x, y)) << x << "," << y;
    }
}

TEST(BmpFile, MadeInPiecesOfAtMost64KilobytesAndStopsWhenWritingFails) {
  std::vector<std::size_t> sizes;
  EXPECT_TRUE(WriteBmp(TBitmap(), [&](std::span<const unsigned char> piece) {
    sizes.push_back(piece.size());
    return true;
  }));
  EXPECT_GT(sizes.size(), 2u);
  EXPECT_LE(*std::max_element(sizes.begin(), sizes.end()), 65536u);
  EXPECT_EQ(std::accumulate(sizes.begin(), sizes.end(), std::size_t{0}), 1960054u);
  // The callback accepts two pieces and refuses the third; a count still at 3 proves that nothing
  // was offered after the refusal.
  int pieces = 0;
  EXPECT_FALSE(WriteBmp(TBitmap(), [&](std::span<const unsigned char>) { return ++pieces < 3; }));
  EXPECT_EQ(pieces, 3);
}

TEST(BmpFile, SavesUnderExactlyTheNameGivenAndReplacesWithoutAsking) {
  TempFolder folder;
  TBitmap bitmap;
  bitmap.SetPixel(1, 1, 0x0000FF);
  for (const std::string name : {"picture.png", "picture.ico", "no-extension", "old.bmp"}) {
    if (name == "old.bmp") WriteBytes(folder / name, "an earlier file");
    SaveBitmapToFile(bitmap, folder / name);
    EXPECT_EQ(ReadBytes(folder / name), Encoded(bitmap)) << name;
  }
  // Four names, four entries: no extension was added and no temporary file stayed behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 4);
}

TEST(BmpFile, FolderThatCannotBeWrittenGivesCannotCreate) {
  TempFolder folder;
  WriteBytes(folder / "file", "");
  std::filesystem::create_directory(folder / "dir");
  // Three different causes: a parent folder that does not exist, a parent that is a regular file,
  // and a target that is itself a folder.
  for (const std::string& path :
       {folder / "missing/picture.bmp", folder / "file/picture.bmp", folder / "dir"}) {
    try {
      SaveBitmapToFile(TBitmap(), path);
      ADD_FAILURE() << "no error for " << path;
    } catch (const EFCreateError& error) {
      EXPECT_EQ(error.Message(), "Cannot create file " + path);
    }
  }
}

TEST(BmpFile, FailedWriteLeavesTheEarlierFileAndNoPartialFile) {
  TempFolder folder;
  WriteBytes(folder / "picture.bmp", "the earlier picture");
  // Less than the 1960054 bytes needed, so the failure comes part-way through the picture.
  const auto fillingDisk = DiskWithRoomFor(1000000);
  try {
    SaveBitmapToFile(TBitmap(), folder / "picture.bmp", fillingDisk);
    ADD_FAILURE() << "no error";
  } catch (const EWriteError& error) {
    EXPECT_EQ(error.Message(), "Stream write error");
  }
  EXPECT_EQ(ReadBytes(folder / "picture.bmp"), "the earlier picture");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(BmpFile, DeviceIsWrittenInPlaceNotReplaced) {
  TempFolder folder;
  const std::string device = folder / "null";
  // Character device 1, 3 is the null device on Linux. Without the privilege to create it the test
  // is skipped, not failed.
  if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
    GTEST_SKIP() << "creating a device node needs root";
  }
  SaveBitmapToFile(TBitmap(), device);
  struct stat info {};
  ASSERT_EQ(::stat(device.c_str(), &info), 0);
  // Renaming a finished file over the path would have left a regular file here.
  EXPECT_TRUE(S_ISCHR(info.st_mode));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

}  // namespace
