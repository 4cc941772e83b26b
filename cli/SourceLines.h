// The lines of a source read back from its file for the text report, which shows the line under
// each finding. Only a regular file can be read twice; for anything else (a pipe, a device) the
// lookup finds no line, and findings are shown without one.
#pragma once

#include <string>

#include "Finding.h"

SourceLineLookup RegularFileLines(const std::string& path);
