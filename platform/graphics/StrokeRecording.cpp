#include "StrokeRecording.h"

void StrokeRecording::Add(const TStroke& stroke) {
  const int width = stroke.Width <= 1 ? 1 : stroke.Width;  // 0 and 1 both draw one pixel wide
  // A one-pixel line to where it starts draws nothing; a wide one draws its round dot.
  if (width == 1 && stroke.From == stroke.To) return;
  if (!paths_.empty()) {
    Path& last = paths_.back();
    if (last.Width == width && last.Color == stroke.Color && points_.back() == stroke.From) {
      points_.push_back(stroke.To);
      ++last.Count;
      return;
    }
  }
  paths_.push_back({width, stroke.Color, points_.size(), 2});
  points_.push_back(stroke.From);
  points_.push_back(stroke.To);
}
