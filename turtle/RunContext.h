// Everything one run works on, handed to the interpreter's dispatch and the turtle commands.
#pragma once

#include <cstdint>

#include "Canvas.h"
#include "CommandReader.h"
#include "TurtleHost.h"
#include "TurtleState.h"

struct RunContext {
  CommandReader& Reader;
  TurtleHost& Host;
  TCanvas& Canvas;
  TurtleState Turtle;
  ColourComponents Colour;
  std::int32_t LastNumber = 0;  // shared by the conditional and the turn, pen and forward moves
};
