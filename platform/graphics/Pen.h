// The pen that lines and outlines are drawn with.
#pragma once

#include "Color.h"

enum TPenStyle { psSolid, psClear };
enum TPenMode { pmCopy };

class TPen {
 public:
  TPenStyle Style = psSolid;
  TColor Color = clBlack;
  TPenMode Mode = pmCopy;  // the only mode: a drawn pixel takes the pen colour

  int Width() const { return width_; }
  // A negative width is ignored; 0 and 1 both draw one-pixel lines.
  void SetWidth(int width) {
    if (width >= 0) width_ = width;
  }

 private:
  int width_ = 1;
};
