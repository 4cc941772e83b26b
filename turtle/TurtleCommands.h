// The turtle's five commands. Each reads its own numbers from the command file; a number that
// is missing leaves its variable as it was.
#pragma once

#include <cstdint>

#include "RunContext.h"
#include "TurtleState.h"

void TurnLeft(RunContext& run);
void TurnRight(RunContext& run);
void Pen(RunContext& run);
void Forward(RunContext& run);
void Colour(RunContext& run);

// Where a forward move by distance from the turtle's place at its heading ends.
void AdvanceTurtle(TurtleState& turtle, std::int32_t distance);
