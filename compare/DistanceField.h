// How far each pixel lies from the nearest ink, as the squared Euclidean distance: ink widened
// by a disc of radius r is then every pixel whose value is at most r * r, at any r, for the
// cost of two passes over the picture.
#pragma once

#include <cstdint>
#include <vector>

#include "InkMask.h"

// A distance no pixel reaches: there is no ink at all.
inline constexpr std::int64_t kNoInk = INT64_MAX;

class DistanceField {
 public:
  explicit DistanceField(const InkMask& ink);

  // Whether the pixel lies within radius of the ink (a disc: dx * dx + dy * dy <= r * r).
  bool Within(int x, int y, int radius) const {
    return squared_[static_cast<std::size_t>(y) * width_ + x] <=
           static_cast<std::int64_t>(radius) * radius;
  }

 private:
  int width_;
  std::vector<std::int64_t> squared_;
};
