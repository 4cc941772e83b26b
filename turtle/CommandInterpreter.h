// Second pass of a run: reads the command file word by word and has the turtle carry out each
// command, until the move limit, CommandCount words or the end of the file.
#pragma once

#include <cstdint>
#include <string>

#include "TurtleHost.h"

class CommandInterpreter {
 public:
  explicit CommandInterpreter(TurtleHost& host) : host_(host) {}

  // Throws EFOpenError when the command file cannot be opened.
  void Run(const std::string& commandFileName, std::int32_t commandCount);

 private:
  TurtleHost& host_;
};
