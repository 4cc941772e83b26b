// The generated programs whose pictures were recorded from the x86-64 build: a random walk at odd
// headings and a dragon curve. Shared by the recorded-pictures test and make-program, which
// writes them for the comparison of the WebAssembly renderer with the native one.
#pragma once

#include <random>
#include <string>

// Odd headings far from zero, widths 1 to 4, colours: the general forward move everywhere.
inline std::string RecordedRandomWalk(int moves) {
  std::mt19937 random(17);
  std::string program = "p(1)";
  for (int i = 0; i < moves; ++i) {
    if (i % 500 == 0) program += "c(" + std::to_string(random() % 256) + ",90,200)";
    if (i % 700 == 0) program += "p(" + std::to_string(1 + random() % 4) + ")";
    // One draw at a time: the order of the operands of + is not fixed.
    const int turn = static_cast<int>(random() % 359) - 179;
    const int step = 1 + static_cast<int>(random() % 12);
    program += "ri(" + std::to_string(turn) + ")f(" + std::to_string(step) + ")";
  }
  return program;
}

// Right angles only, so headings run through every multiple of 90 far from the axes.
inline std::string RecordedDragon(int order) {
  std::string program = "p(1)";
  for (int n = 1; n < (1 << order); ++n) {
    const int turn = ((n & -n) << 1) & n ? -90 : 90;
    program += "f(2)ri(" + std::to_string(turn) + ")";
  }
  return program;
}

// The sizes the recorded pictures were drawn at.
inline constexpr int kRecordedWalkMoves = 20000;
inline constexpr int kRecordedDragonOrder = 14;
