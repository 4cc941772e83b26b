// A stroke's own pixels, as the platform's canvas draws it, for a diagnosis that asks which
// command drew what: each stroke is drawn alone on a scratch picture and read back from the
// rectangle it touched, so no second rasterizer can disagree with the run's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "Bitmap.h"
#include "Canvas.h"

class StrokePixels {
 public:
  // Each stroke's pixels are read from the rectangle it touched, so that a long slanting line
  // reads many more than it covers: a program of many costs at most this many reads in all.
  static constexpr std::uint64_t kMostReads = std::uint64_t{1} << 25;

  StrokePixels(int width, int height);
  StrokePixels(const StrokePixels&) = delete;
  StrokePixels& operator=(const StrokePixels&) = delete;

  // Calls visit(at) for each pixel the stroke covers, at = y * width + x; false, and nothing
  // visited, once the reads are spent.
  bool ForEach(const TStroke& stroke, const std::function<void(std::size_t at)>& visit);

 private:
  TBitmap scratch_;
  TCanvas canvas_{scratch_};
  TRect touched_;
  std::uint64_t reads_ = 0;
};
