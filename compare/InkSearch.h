// The search of a whole-picture mistake on the ink: a transform about the turtle's start that
// takes the pupil's ink onto the target's ink widened by a radius, and its inverse the target's
// onto the pupil's. A transform that sends more pixels than the allowance off the other ink is
// left as soon as it does, and the pixels are taken in a scattered order so that it does
// early: every translation of a picture can be tried in a few milliseconds.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "DistanceField.h"
#include "InkMask.h"

struct InkPoint {
  int X = 0;
  int Y = 0;
};

class InkSearch {
 public:
  // Each ink and its distance field outlive the search.
  InkSearch(const InkMask& pupil, const DistanceField& pupilNear, const InkMask& target,
            const DistanceField& targetNear, int radius, std::uint64_t allowance);

  // toTarget(point) gives where a pupil's pixel lies on the target, toPupil the other way.
  // Whether no more than the allowance of either ink lands farther than the radius from the
  // other's.
  template <typename ToTarget, typename ToPupil>
  bool BothWays(const ToTarget& toTarget, const ToPupil& toPupil) const {
    return Onto(pupil_, target_, toTarget, radius_, allowance_) != kPast &&
           Onto(target_, pupil_, toPupil, radius_, allowance_) != kPast;
  }

  // How many pixels of both inks land off the other ink itself: the fewer, the closer.
  template <typename ToTarget, typename ToPupil>
  std::uint64_t PixelsOff(const ToTarget& toTarget, const ToPupil& toPupil) const {
    return Onto(pupil_, target_, toTarget, 0, UINT64_MAX) +
           Onto(target_, pupil_, toPupil, 0, UINT64_MAX);
  }

 private:
  static constexpr std::uint64_t kPast = UINT64_MAX;

  struct Ink {
    int Width, Height;
    const DistanceField& Near;
    std::vector<InkPoint> Points;  // in a scattered order
  };

  // The pixels of `from` mapped that land farther than radius from the ink of `onto`, or kPast
  // once more than `most` do.
  template <typename Map>
  static std::uint64_t Onto(const Ink& from, const Ink& onto, const Map& map, int radius,
                            std::uint64_t most) {
    std::uint64_t off = 0;
    for (const InkPoint& point : from.Points) {
      const InkPoint at = map(point);
      const bool near =
          at.X >= 0 && at.Y >= 0 && at.X < onto.Width && at.Y < onto.Height &&
          onto.Near.Within(static_cast<std::size_t>(at.Y) * onto.Width + at.X, radius);
      if (!near && ++off > most) return kPast;
    }
    return off;
  }

  static Ink Scattered(const InkMask& mask, const DistanceField& near);

  Ink pupil_;
  Ink target_;
  int radius_;
  std::uint64_t allowance_;
};
