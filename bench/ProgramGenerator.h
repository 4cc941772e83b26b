// Big turtle programs for benchmarks: a dragon curve and a seeded random walk.
#pragma once

#include <cstdint>
#include <string>

// A dragon curve of 2^order forward moves, turning by 90 degrees.
std::string DragonCurveProgram(int order);

// A random walk of the given number of forward moves at odd headings, with colour and pen
// width changes along the way; the same seed gives the same program. Each turn is at most
// maxTurn degrees either way: with the default the headings keep coming back, with a million
// they rarely repeat and nearly every move needs a sine and cosine of its own.
std::string RandomWalkProgram(int moves, std::uint32_t seed, int maxTurn = 179);
