// --make-lesson: task files read in the order given and made into a lesson, each task with an id
// of its own (its file's, or one made from its title).
#pragma once

#include <string>

#include "LessonFile.h"
#include "RenderOptions.h"

// An id made from a title: its letters, without their accents and in small letters, and its
// digits, each run of anything else a '-' ("Dva čtverce 2" gives "dva-ctverce-2"); the English
// title's where it gives one, else the Czech one's, else "".
std::string IdOfTitle(const TaskTexts& title);

// Reads the task files of options.Sources. Throws ETaskFileError for one that cannot be read and
// ELessonFileError where two of them have the same id.
Lesson LessonOf(const RenderOptions& options);
