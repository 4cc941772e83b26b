// Which of the command line's options go together for a class's results: --results,
// --feedback and Moodle's grading worksheet.
#pragma once

#include <optional>

#include "RenderOptions.h"

// Throws EUsageError for options that cannot be used together; sets the options' order, that
// of --order or by default those needing help first.
void CheckClassResults(RenderOptions& options, const std::optional<ClassOrder>& order,
                       bool comparing);
