// A program's picture as a fresh run draws it: from white, with the pen as Clear leaves it.
#pragma once

#include <string>

#include "TempFolder.h"
#include "TestHost.h"
#include "TurtleRun.h"

inline TBitmap DrawProgram(const std::string& program) {
  TempFolder folder;
  WriteBytes(folder / "program.txt", program);
  TestHost host;
  RunTurtleProgram({folder / "program.txt", folder / "data.txt"}, host, nullptr);
  return host.bitmap;
}
