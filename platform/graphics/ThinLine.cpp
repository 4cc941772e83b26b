/*
 * Draws a one-pixel line by stepping along its longer axis and moving sideways when an error term
 * overflows. ClipWalk first narrows the steps to those on the bitmap, and MinorOffset gives the
 * sideways position at both ends of that range. The error term is then set up for the first
 * visible step, so a clipped line has the same pixels there as the whole line would.
 */
#include "ThinLine.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "LineClip.h"

namespace {

TRect SpanRect(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  return {static_cast<int>(std::min(x0, x1)), static_cast<int>(std::min(y0, y1)),
          static_cast<int>(std::max(x0, x1) + 1), static_cast<int>(std::max(y0, y1) + 1)};
}

}  // namespace

TRect DrawThinLine(TBitmap& bitmap, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                   std::int64_t y1, TPixel pixel) {
  const std::int64_t dx = x1 - x0;
  const std::int64_t dy = y1 - y0;
  // Past this point walk.Major is above 0, as the divisions by it in MinorOffset need.
  if (dx == 0 && dy == 0) return {};

  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const LineWalk walk =
      xMajor ? LineWalk{x0, y0, dx > 0 ? 1 : -1, dy >= 0 ? 1 : -1, std::llabs(dx), std::llabs(dy)}
             : LineWalk{y0, x0, dy > 0 ? 1 : -1, dx >= 0 ? 1 : -1, std::llabs(dy), std::llabs(dx)};
  const int majorSize = xMajor ? bitmap.Width() : bitmap.Height();
  const int minorSize = xMajor ? bitmap.Height() : bitmap.Width();
  const auto steps = ClipWalk(walk, majorSize, minorSize);
  if (!steps) return {};

  const std::int64_t majorFirst = walk.MajorStart + walk.MajorSign * steps->First;
  const std::int64_t majorLast = walk.MajorStart + walk.MajorSign * steps->Last;
  const std::int64_t firstOffset = MinorOffset(walk, steps->First);
  const std::int64_t minorFirst = walk.MinorStart + walk.MinorSign * firstOffset;
  const std::int64_t minorLast = walk.MinorStart + walk.MinorSign * MinorOffset(walk, steps->Last);

  if (walk.Minor == 0 && xMajor) {  // horizontal: one span of a row
    TPixel* row = bitmap.Row(static_cast<int>(minorFirst));
    // A line drawn leftwards fills from its smaller column: from x = 5 to x = 2 the pixels are 5,
    // 4 and 3, so the span starts at 3.
    FillPixels(row + std::min(majorFirst, majorLast),
               static_cast<std::size_t>(std::llabs(majorLast - majorFirst) + 1), pixel);
    return SpanRect(majorFirst, minorFirst, majorLast, minorLast);
  }

  // Integer stepping with the error term of m(i): remainder of (2 i Minor + Major) / (2 Major).
  const std::int64_t twiceMajor = 2 * walk.Major;
  const std::int64_t twiceMinor = 2 * walk.Minor;
  // (2 * First * Minor + Major) - 2 * Major * m(First); multiplying in 128 bits is cheap.
  using Wide = __int128;
  // The remainder starts within 0 .. twiceMajor - 1. From (0, 0) to (5, 2) it starts at 5 and
  // grows by 4 a step, taking off 10 whenever it reaches that: 5, 9, 3, 7, 1. The rows drawn are
  // 0, 0, 1, 1, 2.
  std::int64_t remainder = static_cast<std::int64_t>(
      Wide{2} * steps->First * walk.Minor + walk.Major - Wide{2} * walk.Major * firstOffset);
  std::int64_t major = majorFirst;
  std::int64_t minor = minorFirst;
  for (std::int64_t step = steps->First; step <= steps->Last; ++step) {
    const std::int64_t x = xMajor ? major : minor;
    const std::int64_t y = xMajor ? minor : major;
    assert(x >= 0 && x < bitmap.Width() && y >= 0 && y < bitmap.Height());
    bitmap.Row(static_cast<int>(y))[x] = pixel;
    major += walk.MajorSign;
    remainder += twiceMinor;
    // One subtraction is enough, because Minor is at most Major and so a step adds no more than
    // twiceMajor.
    if (remainder >= twiceMajor) {
      remainder -= twiceMajor;
      minor += walk.MinorSign;
    }
  }
  // For a line that is mainly vertical the axes are swapped back to x and y.
  return xMajor ? SpanRect(majorFirst, minorFirst, majorLast, minorLast)
                : SpanRect(minorFirst, majorFirst, minorLast, majorLast);
}
