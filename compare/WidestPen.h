// The widest pen a teacher's program draws with: a task keeps it, so that where colour counts,
// each colour is compared with room for the pen's width.
#pragma once

#include <algorithm>

#include "Canvas.h"

// From now on, widest grows to the width of each solid line the canvas draws.
inline void RecordWidestPen(TCanvas& canvas, int& widest) {
  canvas.OnStroke = [&widest](const TStroke& stroke) { widest = std::max(widest, stroke.Width); };
}
