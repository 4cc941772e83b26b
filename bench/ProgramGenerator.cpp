/*
 * Builds turtle programs as text in memory, reserving an estimate of the final length first so
 * that appending seldom reallocates.
 */
#include "ProgramGenerator.h"

#include <random>
#include <vector>

std::string DragonCurveProgram(int order) {
  // The turn sequence of the paper-folding dragon: turn n (from 1) is right when the bit
  // above the lowest set bit of n is 0.
  std::string program = "p(1)c(30, 90, 200)";
  const std::uint64_t moves = std::uint64_t{1} << order;
  program.reserve(moves * 12);
  for (std::uint64_t n = 1; n <= moves; ++n) {
    program += "f(2)";
    // No turn follows the last move: order 2 gives four moves and three turns.
    if (n == moves) break;
    // n & -n keeps the lowest set bit: for n = 6 that is 2, and as the bit above, 4, is set too,
    // the turn is left.
    const std::uint64_t lowest = n & -n;
    program += (n & (lowest << 1)) ? "l(90)\n" : "ri(90)\n";
  }
  return program;
}

std::string RandomWalkProgram(int moves, std::uint32_t seed, int maxTurn) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> turn(-maxTurn, maxTurn);
  std::uniform_int_distribution<int> step(1, 12);
  std::uniform_int_distribution<int> component(0, 255);
  std::uniform_int_distribution<int> width(1, 4);
  std::string program = "p(1)";
  program.reserve(static_cast<std::size_t>(moves) * 16);
  for (int i = 0; i < moves; ++i) {
    // Also true at i = 0, so a colour and a width come before the first move.
    if (i % 1000 == 0) {
      program += "c(" + std::to_string(component(random)) + "," +
                 std::to_string(component(random)) + "," + std::to_string(component(random)) +
                 ")\n";
    }
    if (i % 5000 == 0) program += "p(" + std::to_string(width(random)) + ")\n";
    program += "ri(" + std::to_string(turn(random)) + ")f(" + std::to_string(step(random)) + ")\n";
  }
  return program;
}
