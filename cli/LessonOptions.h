// Which of the command line's options go together, for a task's id, hints and solution and for
// --make-lesson.
#pragma once

#include "RenderOptions.h"

// Throws EUsageError for options that cannot be used together.
void CheckLessonOptions(const RenderOptions& options);
