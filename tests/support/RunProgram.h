// Runs a command file, given as its lines, through the interpreter onto a test host.
#pragma once

#include <string>
#include <vector>

#include "CommandInterpreter.h"
#include "TempFolder.h"
#include "TestHost.h"

inline void RunCommandLines(TestHost& host, const std::vector<std::string>& lines,
                            std::int32_t commandCount) {
  TempFolder folder;
  std::string contents;
  for (const auto& line : lines) contents += line + "\r\n";
  WriteBytes(folder / "data.txt", contents);
  CommandInterpreter(host).Run(folder / "data.txt", commandCount);
}
