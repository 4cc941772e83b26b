// Exact clipping for the integer line stepper. A line is walked along its major axis in steps
// i = 0 .. n-1; at step i the minor axis has moved by
//     m(i) = floor((2 * i * minor + major) / (2 * major))
// pixels (so a pixel halfway between two rows goes to the farther one). Clipping works out,
// in closed form, the first and last step whose pixel lies on the bitmap, so the walk never
// visits pixels off the bitmap and far-away lines cost no more than near ones.
#pragma once

#include <cstdint>
#include <optional>

struct StepRange {
  std::int64_t First;
  std::int64_t Last;
};

struct LineWalk {
  std::int64_t MajorStart;  // coordinate of the start on the major axis
  std::int64_t MinorStart;
  int MajorSign;  // +1 or -1
  int MinorSign;
  std::int64_t Major;  // absolute extent on the major axis, > 0
  std::int64_t Minor;  // absolute extent on the minor axis, 0 .. Major
};

// Minor-axis offset of step i.
std::int64_t MinorOffset(const LineWalk& walk, std::int64_t step);

// Steps whose pixel has its major coordinate in [0, majorSize) and its minor coordinate in
// [0, minorSize), or nothing when the line misses the bitmap.
std::optional<StepRange> ClipWalk(const LineWalk& walk, std::int64_t majorSize,
                                  std::int64_t minorSize);
