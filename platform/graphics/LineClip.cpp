#include "LineClip.h"

#include <algorithm>

namespace {

using Wide = __int128;  // products of two 33-bit extents need more than 64 bits

Wide FloorDiv(Wide a, Wide b) {  // b > 0
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

Wide CeilDiv(Wide a, Wide b) {
  return -FloorDiv(-a, b);
}

// The offsets o along one axis with 0 <= start + sign * o < size.
std::pair<Wide, Wide> OffsetsOnBitmap(std::int64_t start, int sign, std::int64_t size) {
  if (sign > 0) return {-Wide{start}, Wide{size} - 1 - start};
  return {Wide{start} - (size - 1), Wide{start}};
}

}  // namespace

std::int64_t MinorOffset(const LineWalk& walk, std::int64_t step) {
  const Wide numerator = Wide{2} * step * walk.Minor + walk.Major;
  return static_cast<std::int64_t>(FloorDiv(numerator, Wide{2} * walk.Major));
}

std::optional<StepRange> ClipWalk(const LineWalk& walk, std::int64_t majorSize,
                                  std::int64_t minorSize) {
  const auto [majorLow, majorHigh] = OffsetsOnBitmap(walk.MajorStart, walk.MajorSign, majorSize);
  Wide first = std::max<Wide>(0, majorLow);
  Wide last = std::min<Wide>(walk.Major - 1, majorHigh);

  const auto [minorLow, minorHigh] = OffsetsOnBitmap(walk.MinorStart, walk.MinorSign, minorSize);
  if (walk.Minor == 0) {
    if (minorLow > 0 || minorHigh < 0) return std::nullopt;
  } else {
    // m(i) >= minorLow  <=>  i >= ((2 * minorLow - 1) * Major) / (2 * Minor), rounded up;
    // m(i) <= minorHigh <=>  i <  ((2 * minorHigh + 1) * Major) / (2 * Minor).
    const Wide twiceMinor = Wide{2} * walk.Minor;
    first = std::max(first, CeilDiv((2 * minorLow - 1) * walk.Major, twiceMinor));
    last = std::min(last, CeilDiv((2 * minorHigh + 1) * walk.Major, twiceMinor) - 1);
  }
  if (first > last) return std::nullopt;
  return StepRange{static_cast<std::int64_t>(first), static_cast<std::int64_t>(last)};
}
