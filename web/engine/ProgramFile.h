// The program's bytes as the file the core reads, in the worker's own memory file system, and the
// files of a run there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "TurtleRun.h"

// Throws EFCreateError or EWriteError, as a save does.
void WriteProgramFile(const std::string& path, const std::uint8_t* bytes, std::size_t size);

// A run's files in a worker. The worker's memory holds the command file: a program whose file
// would pass 256 MB ends with a message instead of taking all the memory the browser gives.
TurtleRunFiles PageRunFiles(const std::string& source, const std::string& commandFile);
