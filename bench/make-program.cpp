// Writes a big turtle program for benchmarks: make-program dragon|walk|wander FILE
// (wander: the walk's million moves with turns of up to a million degrees, so that its
// headings rarely repeat).
#include <cstdio>
#include <fstream>
#include <string>

#include "ProgramGenerator.h"

int main(int argc, char** argv) {
  const std::string kind = argc == 3 ? argv[1] : "";
  std::string program;
  if (kind == "dragon") {
    program = DragonCurveProgram(20);
  } else if (kind == "walk") {
    program = RandomWalkProgram(1000000, 7);
  } else if (kind == "wander") {
    program = RandomWalkProgram(1000000, 7, 1000000);
  } else {
    std::fputs("usage: make-program dragon|walk|wander FILE\n", stderr);
    return 2;
  }
  std::ofstream out(argv[2], std::ios::binary);
  out << program;
  return out ? 0 : 1;
}
