#include "TurtleRun.h"

#include "CommandInterpreter.h"
#include "SourceNormalizer.h"

void RunTurtleProgram(const TurtleRunFiles& files, TurtleHost& host,
                      const std::function<void(const std::string& commandFile)>& showListing) {
  const std::int32_t commandCount =
      SourceNormalizer(files.Write, files.CommandFileLimit).Run(files.Source, files.CommandFile);
  if (showListing) showListing(files.CommandFile);
  CommandInterpreter(host).Run(files.CommandFile, commandCount);
}
