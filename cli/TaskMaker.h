// What --make-task puts into a task besides its picture: the hints of the command line, paired
// by language, and the sources' texts as its solution.
#pragma once

#include <string>
#include <vector>

#include "RenderOptions.h"
#include "Task.h"

// Each hint in Czech with the English one at its place; a language not given is left empty.
std::vector<TaskTexts> HintsOf(const RenderOptions& options);

// The sources' texts in order, where the options ask for the solution (none otherwise). Throws
// ETaskFileError for a source that is no regular file or a solution too long for a task file.
std::vector<std::string> SolutionOf(const RenderOptions& options);
