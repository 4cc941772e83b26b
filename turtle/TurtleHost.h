// What a run needs of the program around it: the window, the renderer and the tests each
// provide one.
#pragma once

#include <cstdint>

#include "Canvas.h"

class TurtleHost {
 public:
  virtual ~TurtleHost() = default;
  // The move limit as it stands now; read before every word.
  virtual std::int32_t MoveLimit() = 0;
  // The drawing surface.
  virtual TCanvas& Canvas() = 0;
  // Called after every forward move: the window lets pending events run here.
  virtual void AfterForwardMove() = 0;
};
