// turtle-render --compare: each source drawn alone with its run recorded, its picture compared
// with the target, a picture that does not match diagnosed, and the verdicts told as text or
// JSON and on the class's page.
#pragma once

#include <string>

#include "Language.h"
#include "RenderOptions.h"

struct CompareFiles {
  std::string CommandFile;         // the pupils' runs' command file
  std::string ChangedCommandFile;  // the command file of a changed program's run
  std::string ChangedSource;       // where a diagnosis's changed program is written to be drawn
  std::string ClassProgram;        // where a program of a class's ZIP or folder is written
};

// 0 when every source's picture matches. A source that cannot be read is reported and the
// others are still compared; a target that cannot be read throws.
int CompareSources(const RenderOptions& options, const Language& language,
                   const CompareFiles& files);
