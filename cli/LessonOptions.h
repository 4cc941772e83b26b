// Which of the command line's options go together, for a task's id, hints and solution, for
// --make-lesson and for --make-scorm.
#pragma once

#include "RenderOptions.h"

// Throws EUsageError for options that cannot be used together.
void CheckLessonOptions(const RenderOptions& options);

// --make-scorm and --page; otherModes: another of the renderer's modes is asked for too.
void CheckScormOptions(const RenderOptions& options, bool otherModes);
