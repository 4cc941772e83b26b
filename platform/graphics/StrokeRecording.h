// The strokes of a run, kept for a vector picture: consecutive strokes with the same pen, each
// starting where the last one ended, form one path, so a long drawing stays a few paths.
#pragma once

#include <cstdint>
#include <vector>

#include "Canvas.h"

class StrokeRecording {
 public:
  struct Path {
    int Width;
    TColor Color;
    std::size_t First;  // index of its first point
    std::size_t Count;  // points, at least two
  };

  void Add(const TStroke& stroke);

  const std::vector<Path>& Paths() const { return paths_; }
  const std::vector<TPoint>& Points() const { return points_; }

 private:
  std::vector<Path> paths_;
  std::vector<TPoint> points_;
};
