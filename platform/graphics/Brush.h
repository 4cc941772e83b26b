// The brush that fills the inside of rectangles: always solid white.
#pragma once

#include "Color.h"

enum TBrushStyle { bsSolid };

struct TBrush {
  TBrushStyle Style = bsSolid;
  TColor Color = clWhite;
};
