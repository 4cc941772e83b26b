// One drawing run as a press of the draw button makes it: normalize the source into the
// command file, show the listing, interpret the command file.
#pragma once

#include <functional>
#include <string>

#include "OutputFile.h"
#include "RunObserver.h"
#include "SourceMap.h"
#include "TextReader.h"
#include "TurtleHost.h"
#include "WriteFunction.h"

struct TurtleRunFiles {
  std::string Source;
  std::string CommandFile;
  WriteFunction Write = DefaultWriteFunction();
  TSizeLimit CommandFileLimit{};  // what the caller can take of the command file
  // How a source that is not a regular file is waited for (TTextReader); none: as a
  // command-line program waits.
  TReadWait SourceWait{};
};

// What the renderer's --check and --trace follow of a run; a plain run has neither.
struct TurtleRunWatch {
  SourceMap* Map = nullptr;         // filled with where each command-file byte came from
  RunObserver* Observer = nullptr;  // told of every word the interpreter reads
};

// The listing step is the caller's: it is handed the command file's name once the file is
// complete, and may throw to end the run before anything is drawn.
void RunTurtleProgram(const TurtleRunFiles& files, TurtleHost& host,
                      const std::function<void(const std::string& commandFile)>& showListing,
                      const TurtleRunWatch& watch = {});
