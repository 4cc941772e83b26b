// The picture: a fixed grid of 32-bit pixels, pixel (0, 0) at the top left, rows top first.
#pragma once

#include <cstdint>
#include <vector>

#include "Color.h"
#include "Rect.h"

// Sets count pixels from row on: the one loop every span of every stroke goes through, kept
// apart so that fuzzing builds can leave it out of their coverage.
void FillPixels(TPixel* row, std::size_t count, TPixel pixel);

class TBitmap {
 public:
  static constexpr int kDefaultSize = 700;

  // Every pixel starts white. Throws EOutOfResources when the memory cannot be had.
  explicit TBitmap(int width = kDefaultSize, int height = kDefaultSize);

  int Width() const { return width_; }
  int Height() const { return height_; }

  TColor Pixel(int x, int y) const { return PixelToColor(pixels_[Index(x, y)]); }
  void SetPixel(int x, int y, TColor color) { pixels_[Index(x, y)] = ColorToPixel(color); }

  TPixel* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const TPixel* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const TPixel* Bits() const { return pixels_.data(); }
  int BytesPerLine() const { return width_ * static_cast<int>(sizeof(TPixel)); }

  TRect Bounds() const { return {0, 0, width_, height_}; }
  // Fills the part of rect that lies on the bitmap; returns that part.
  TRect Fill(const TRect& rect, TPixel pixel);

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x);
  }

  int width_;
  int height_;
  std::vector<TPixel> pixels_;
};
