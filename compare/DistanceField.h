// How far each pixel lies from the nearest ink, as the squared Euclidean distance: ink widened
// by a disc of radius r is then every pixel whose value is at most r * r, at any r, for the
// cost of two passes over the picture.
#pragma once

#include <cstdint>
#include <vector>

#include "InkMask.h"

class DistanceField {
 public:
  explicit DistanceField(const InkMask& ink);

  // Whether the pixel lies within radius of the ink (a disc: dx * dx + dy * dy <= r * r).
  bool Within(std::size_t at, int radius) const {
    return squared_[at] != kNoInk && squared_[at] <= static_cast<std::int64_t>(radius) * radius;
  }

 private:
  // No ink in reach: a whole row, or (before the rows are taken) a whole column, without ink.
  static constexpr std::int32_t kNoInk = INT32_MAX;

  std::vector<std::int32_t> squared_;  // rows top first; a 16384-pixel side still fits
};
