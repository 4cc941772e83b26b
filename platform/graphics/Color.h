// Colours as the drawing commands give them (red in the low byte), and the bitmap's own
// pixel form, which the window can show without converting.
#pragma once

#include <cstdint>

using TColor = std::uint32_t;  // 0x00BBGGRR

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;

// A bitmap pixel: 0xFFRRGGBB, in memory the bytes blue, green, red, 0xFF.
using TPixel = std::uint32_t;

constexpr TPixel ColorToPixel(TColor color) {
  const std::uint32_t red = color & 0xFF;
  const std::uint32_t green = (color >> 8) & 0xFF;
  const std::uint32_t blue = (color >> 16) & 0xFF;
  return 0xFF000000u | red << 16 | green << 8 | blue;
}

constexpr TColor PixelToColor(TPixel pixel) {
  const std::uint32_t red = (pixel >> 16) & 0xFF;
  const std::uint32_t green = (pixel >> 8) & 0xFF;
  const std::uint32_t blue = pixel & 0xFF;
  return red | green << 8 | blue << 16;
}
