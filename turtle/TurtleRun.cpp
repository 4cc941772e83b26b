/*
 * Chains normalizer, optional listing and interpreter; an exception from one keeps the later ones
 * from starting.
 */
#include "TurtleRun.h"

#include "CommandInterpreter.h"
#include "SourceNormalizer.h"

void RunTurtleProgram(const TurtleRunFiles& files, TurtleHost& host,
                      const std::function<void(const std::string& commandFile)>& showListing,
                      const TurtleRunWatch& watch) {
  // Fills the map before the interpreter starts, so the observer can already use it.
  const std::int32_t commandCount =
      SourceNormalizer(files.Write, files.CommandFileLimit, files.SourceWait)
          .Run(files.Source, files.CommandFile, watch.Map);
  if (showListing) showListing(files.CommandFile);
  CommandInterpreter(host, watch.Observer).Run(files.CommandFile, commandCount);
}
