#include "LineClip.h"

#include <algorithm>
#include <utility>

namespace {

// Products of an extent and a coordinate fit into 64 bits while the extent is below 2^31;
// lines between wrapped positions can be up to 2^32 long and need 128 bits.
bool NeedsWideArithmetic(const LineWalk& walk) {
  return walk.Major >= (std::int64_t{1} << 31);
}

template <typename Int>
Int FloorDiv(Int a, Int b) {  // b > 0
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

template <typename Int>
Int CeilDiv(Int a, Int b) {
  return -FloorDiv<Int>(-a, b);
}

// The offsets o along one axis with 0 <= start + sign * o < size.
template <typename Int>
std::pair<Int, Int> OffsetsOnBitmap(std::int64_t start, int sign, std::int64_t size) {
  if (sign > 0) return {-Int{start}, Int{size} - 1 - start};
  return {Int{start} - (size - 1), Int{start}};
}

template <typename Int>
std::int64_t MinorOffsetIn(const LineWalk& walk, std::int64_t step) {
  const Int numerator = Int{2} * step * walk.Minor + walk.Major;
  return static_cast<std::int64_t>(FloorDiv<Int>(numerator, Int{2} * walk.Major));
}

template <typename Int>
std::optional<StepRange> ClipWalkIn(const LineWalk& walk, std::int64_t majorSize,
                                    std::int64_t minorSize) {
  const auto [majorLow, majorHigh] =
      OffsetsOnBitmap<Int>(walk.MajorStart, walk.MajorSign, majorSize);
  Int first = std::max<Int>(0, majorLow);
  Int last = std::min<Int>(walk.Major - 1, majorHigh);

  const auto [minorLow, minorHigh] =
      OffsetsOnBitmap<Int>(walk.MinorStart, walk.MinorSign, minorSize);
  if (walk.Minor == 0) {
    if (minorLow > 0 || minorHigh < 0) return std::nullopt;
  } else {
    // m(i) >= minorLow  <=>  i >= ((2 * minorLow - 1) * Major) / (2 * Minor), rounded up;
    // m(i) <= minorHigh <=>  i <  ((2 * minorHigh + 1) * Major) / (2 * Minor).
    const Int twiceMinor = Int{2} * walk.Minor;
    first = std::max(first, CeilDiv<Int>((2 * minorLow - 1) * walk.Major, twiceMinor));
    last = std::min(last, CeilDiv<Int>((2 * minorHigh + 1) * walk.Major, twiceMinor) - 1);
  }
  if (first > last) return std::nullopt;
  return StepRange{static_cast<std::int64_t>(first), static_cast<std::int64_t>(last)};
}

}  // namespace

std::int64_t MinorOffset(const LineWalk& walk, std::int64_t step) {
  return NeedsWideArithmetic(walk) ? MinorOffsetIn<__int128>(walk, step)
                                   : MinorOffsetIn<std::int64_t>(walk, step);
}

std::optional<StepRange> ClipWalk(const LineWalk& walk, std::int64_t majorSize,
                                  std::int64_t minorSize) {
  return NeedsWideArithmetic(walk) ? ClipWalkIn<__int128>(walk, majorSize, minorSize)
                                   : ClipWalkIn<std::int64_t>(walk, majorSize, minorSize);
}
