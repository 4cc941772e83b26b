// Big turtle programs for benchmarks: a dragon curve and a seeded random walk.
#pragma once

#include <cstdint>
#include <string>

// A dragon curve of 2^order forward moves, turning by 90 degrees.
std::string DragonCurveProgram(int order);

// A random walk of the given number of forward moves at odd headings, with colour and pen
// width changes along the way; the same seed gives the same program.
std::string RandomWalkProgram(int moves, std::uint32_t seed);
