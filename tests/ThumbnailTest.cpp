// The class page's thumbnails: the part of a picture they show, as the page's class view chooses
// it (web/tests/thumbnail.test.mjs holds the same table), and what a thumbnail keeps in sight.
#include "Thumbnail.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "DifferencePicture.h"

namespace {

using Pixels = std::vector<std::pair<int, int>>;

TBitmap PictureWith(const Pixels& pixels, TColor colour = clBlack) {
  TBitmap picture;
  for (const auto& [x, y] : pixels) picture.SetPixel(x, y, colour);
  return picture;
}

Pixels Row(int from, int to, int y) {
  Pixels pixels;
  for (int x = from; x <= to; ++x) pixels.emplace_back(x, y);
  return pixels;
}

TEST(Thumbnail, DrawnPartIsTheInkWithAMarginWithinThePicture) {
  const struct {
    const char* what;
    Pixels pixels;
    PicturePart expected;
  } cases[] = {
      {"all white: the whole picture", {}, {0, 0, 700}},
      {"a dot in the middle: the smallest part around it", {{350, 350}}, {280, 280, 140}},
      {"a dot in a corner: the smallest part, inside", {{0, 699}}, {0, 560, 140}},
      {"a line of 301: it and a margin", Row(200, 500, 100), {173, 0, 355}},
      {"ink at both edges: the whole picture", {{0, 0}, {699, 699}}, {0, 0, 700}},
  };
  for (const auto& c : cases) {
    const PicturePart part = DrawnPart(PictureWith(c.pixels));
    EXPECT_EQ(part, c.expected) << c.what;
    for (const auto& [x, y] : c.pixels) {
      EXPECT_TRUE(x >= part.X && x < part.X + part.Side && y >= part.Y && y < part.Y + part.Side)
          << c.what;
    }
  }
}

// A short line one pixel wide is blown up, not lost: in the smallest part, 140 pixels become
// 175, so it shows where it lies, a quarter further from the part's edge.
TEST(Thumbnail, SmallFigureFillsTheThumbnail) {
  const TBitmap picture = PictureWith(Row(340, 360, 350));
  const PicturePart part = DrawnPart(picture);
  ASSERT_EQ(part, (PicturePart{280, 280, 140}));
  const TBitmap small = Thumbnail(picture, part);
  ASSERT_EQ(small.Width(), kThumbnailSide);
  ASSERT_EQ(small.Height(), kThumbnailSide);
  int inked = 0;
  for (int y = 0; y < kThumbnailSide; ++y) {
    for (int x = 0; x < kThumbnailSide; ++x) {
      if (small.Pixel(x, y) == clWhite) continue;
      ++inked;
      EXPECT_NEAR(y, (350 - 280) * 1.25, 0.5) << x;
      EXPECT_GE(x, (340 - 280) * 1.25 - 0.5);
      EXPECT_LE(x, (361 - 280) * 1.25);
    }
  }
  EXPECT_GE(inked, 26);
}

// A whole picture shrinks by blocks of four, and a block with the difference's colour shows it
// over the ink beside it; a line one pixel wide stays.
TEST(Thumbnail, ShrunkBlockShowsTheDifferenceOverInk) {
  TBitmap picture = PictureWith({{0, 0}, {699, 699}, {9, 8}});
  picture.SetPixel(10, 9, kExtraColour);
  picture.SetPixel(13, 13, kMissingColour);
  const TBitmap small = Thumbnail(picture, DrawnPart(picture));
  EXPECT_EQ(small.Pixel(0, 0), clBlack);
  EXPECT_EQ(small.Pixel(174, 174), clBlack);
  EXPECT_EQ(small.Pixel(2, 2), kExtraColour);  // beside the black at (9, 8)
  EXPECT_EQ(small.Pixel(3, 3), kMissingColour);
  EXPECT_EQ(small.Pixel(1, 1), clWhite);
}

}  // namespace
