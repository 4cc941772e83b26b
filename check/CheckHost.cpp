/*
 * Readies the canvas for a check's run: pen and frame.
 */
#include "CheckHost.h"

CheckHost::CheckHost(std::int32_t moveLimit) : moveLimit_(moveLimit) {
  canvas_.Pen.Style = psSolid;
  canvas_.Pen.SetWidth(0);
  canvas_.Rectangle(-1, -1, bitmap_.Width() + 1, bitmap_.Height() + 1);
}
