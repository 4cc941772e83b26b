// A SOURCE of --compare that is a whole class: a ZIP (told by its first bytes) read in memory,
// or a folder, taken in by the class's rules.
#pragma once

#include <optional>
#include <string>

#include "ClassWork.h"

// nullopt where the source is a single program.
std::optional<ClassWork> ReadClassSource(const std::string& path);
