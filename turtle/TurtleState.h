// The turtle during one run: its place as offsets from the centre pixel, its heading in whole
// degrees (never brought into a range) and the forward moves it has made.
#pragma once

#include <cstdint>

struct TurtleState {
  std::int32_t OffsetX = 0;
  std::int32_t OffsetY = 0;
  std::int32_t Heading = -90;  // 0 points right, 90 down, -90 up
  std::int32_t MoveCount = 0;
};

// The colour command's components: they keep their values from one colour command to the next
// within a run.
struct ColourComponents {
  std::int32_t Red = 0;
  std::int32_t Green = 0;
  std::int32_t Blue = 0;
};
