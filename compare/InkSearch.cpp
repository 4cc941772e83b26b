// Each ink gathered in a scattered order.
#include "InkSearch.h"

#include <algorithm>
#include <numeric>

namespace {

// A step through n points that visits each once and lands far from the one before: the golden
// section of n, moved to the nearest number with no factor in common with n.
std::size_t ScatteringStep(std::size_t n) {
  std::size_t step = std::max<std::size_t>(1, static_cast<std::size_t>(n * 0.6180339887));
  while (std::gcd(step, n) != 1) ++step;
  return step;
}

}  // namespace

InkSearch::InkSearch(const InkMask& pupil, const DistanceField& pupilNear, const InkMask& target,
                     const DistanceField& targetNear, int radius, std::uint64_t allowance)
    : pupil_(Scattered(pupil, pupilNear)),
      target_(Scattered(target, targetNear)),
      radius_(radius),
      allowance_(allowance) {}

InkSearch::Ink InkSearch::Scattered(const InkMask& mask, const DistanceField& near) {
  std::vector<InkPoint> inRows;
  for (int y = 0; y < mask.Height; ++y) {
    for (int x = 0; x < mask.Width; ++x) {
      if (mask.At(x, y)) inRows.push_back({x, y});
    }
  }
  Ink ink{mask.Width, mask.Height, near, {}};
  if (inRows.empty()) return ink;
  const std::size_t step = ScatteringStep(inRows.size());
  ink.Points.reserve(inRows.size());
  for (std::size_t i = 0, at = 0; i < inRows.size(); ++i, at = (at + step) % inRows.size()) {
    ink.Points.push_back(inRows[at]);
  }
  return ink;
}
