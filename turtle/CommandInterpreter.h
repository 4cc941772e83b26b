// Second pass of a run: reads the command file word by word and has the turtle carry out each
// command, until the move limit, CommandCount words or the end of the file.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "CommandReader.h"
#include "RunObserver.h"
#include "TurtleHost.h"

class CommandInterpreter {
 public:
  // An observer, when given, is told of every word read and what became of it.
  explicit CommandInterpreter(TurtleHost& host, RunObserver* observer = nullptr)
      : host_(host), observer_(observer) {}

  // Throws EFOpenError when the command file cannot be opened.
  void Run(const std::string& commandFileName, std::int32_t commandCount);
  // The same on a command file held in memory.
  void Run(std::span<const unsigned char> commandFile, std::int32_t commandCount);

 private:
  void Run(CommandReader& reader, std::int32_t commandCount);

  TurtleHost& host_;
  RunObserver* observer_;
};
