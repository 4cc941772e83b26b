// Writes a big turtle program for benchmarks: make-program dragon|walk FILE
#include <cstdio>
#include <cstring>
#include <fstream>

#include "ProgramGenerator.h"

int main(int argc, char** argv) {
  if (argc != 3 || (std::strcmp(argv[1], "dragon") != 0 && std::strcmp(argv[1], "walk") != 0)) {
    std::fputs("usage: make-program dragon|walk FILE\n", stderr);
    return 2;
  }
  const std::string program =
      std::strcmp(argv[1], "dragon") == 0 ? DragonCurveProgram(20) : RandomWalkProgram(1000000, 7);
  std::ofstream out(argv[2], std::ios::binary);
  out << program;
  return out ? 0 : 1;
}
