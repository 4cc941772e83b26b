// Writes a big turtle program for benchmarks, or one of those whose pictures the tests recorded:
// make-program dragon|walk|recorded-dragon|recorded-walk FILE
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "ProgramGenerator.h"
#include "support/RecordedPrograms.h"

int main(int argc, char** argv) {
  const std::map<std::string, std::function<std::string()>> programs = {
      {"dragon", [] { return DragonCurveProgram(20); }},
      {"walk", [] { return RandomWalkProgram(1000000, 7); }},
      {"recorded-dragon", [] { return RecordedDragon(kRecordedDragonOrder); }},
      {"recorded-walk", [] { return RecordedRandomWalk(kRecordedWalkMoves); }}};
  const auto program = argc == 3 ? programs.find(argv[1]) : programs.end();
  if (program == programs.end()) {
    std::fputs("usage: make-program dragon|walk|recorded-dragon|recorded-walk FILE\n", stderr);
    return 2;
  }
  std::ofstream out(argv[2], std::ios::binary);
  out << program->second();
  return out ? 0 : 1;
}
