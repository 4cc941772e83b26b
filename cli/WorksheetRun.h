// turtle-render --worksheet: the task and lesson files named as sources printed as one PDF,
// a lesson's tasks in its order.
#pragma once

#include "Language.h"
#include "RenderOptions.h"

// Throws the task or lesson file's error when one cannot be read, and then writes nothing; throws
// Exception when the sheet cannot be made or saved.
void WriteWorksheet(const RenderOptions& options, const Language& language);
