/*
 * Turns the command line's render options into two parts of a task: its hints, paired by place
 * across the two languages, and the programs' texts as its solution. The two functions share no
 * state and can be called in either order.
 */
#include "TaskMaker.h"

#include <algorithm>

#include "SourceBytes.h"
#include "TaskFile.h"

std::vector<TaskTexts> HintsOf(const RenderOptions& options) {
  // The longer list sets the size: three Czech hints and one English give three pairs, the last
  // two with English empty.
  std::vector<TaskTexts> hints(std::max(options.HintsCzech.size(), options.HintsEnglish.size()));
  for (std::size_t at = 0; at < hints.size(); ++at) {
    if (at < options.HintsCzech.size()) hints[at].Czech = options.HintsCzech[at];
    if (at < options.HintsEnglish.size()) hints[at].English = options.HintsEnglish[at];
  }
  return hints;
}

std::vector<std::string> SolutionOf(const RenderOptions& options) {
  if (!options.Solution) return {};
  std::vector<std::string> solution;
  std::uint64_t length = 0;
  for (const std::string& source : options.Sources) {
    // A pipe's bytes are there once, for the run; a regular file can be read again.
    const SourceBytes bytes(source);
    if (!bytes.Available()) {
      throw ETaskFileError(
          Msg("--solution needs each program as a file, to read it again: {name} is not one")
              .With("name", source));
    }
    // Added up before the file is read, so a source past the limit is refused without being
    // loaded.
    length += bytes.Size();
    if (length > kLongestSolution) {
      throw ETaskFileError(
          Msg("the programs are too long to go into a task file as its solution "
              "(at most 1 MiB together)"));
    }
    solution.push_back(bytes.Read(0, static_cast<std::size_t>(bytes.Size())));
  }
  return solution;
}
