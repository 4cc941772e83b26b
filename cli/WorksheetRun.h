// turtle-render --worksheet: the task and lesson files named as sources printed as one PDF,
// a lesson's tasks in its order.
#pragma once

#include "Language.h"
#include "RenderOptions.h"

// Returns the exit status: 1, with the reason on standard error, when a task or lesson file
// cannot be read, and then writes nothing. Throws Exception when the sheet cannot be made or
// saved.
int WriteWorksheet(const RenderOptions& options, const Language& language);
