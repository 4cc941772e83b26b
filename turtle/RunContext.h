// Everything one run works on, handed to the interpreter's dispatch and the turtle commands.
#pragma once

#include <cstdint>

#include "Canvas.h"
#include "CommandReader.h"
#include "RunObserver.h"
#include "TurtleHost.h"
#include "TurtleState.h"

struct RunContext {
  CommandReader& Reader;
  TurtleHost& Host;
  TCanvas& Canvas;
  TurtleState Turtle;
  ColourComponents Colour;
  std::int32_t LastNumber = 0;  // shared by the conditional and the turn, pen and forward moves
  RunObserver* Observer = nullptr;
};

// The same read with the observer told where the number stands and what became of it.
void ReadObservedNumber(RunContext& run, int which, std::int32_t& destination);

// Reads the command's number `which` (from 0) into destination; a number that is missing
// leaves destination as it was.
inline void ReadCommandNumber(RunContext& run, int which, std::int32_t& destination) {
  if (run.Observer) [[unlikely]]
    return ReadObservedNumber(run, which, destination);
  run.Reader.ReadNumber(destination);
}
