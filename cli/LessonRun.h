// turtle-render --compare LESSON: each pupil's files judged against each of the lesson's tasks,
// each file told against the task it counts for, and a table of pupils and tasks.
#pragma once

#include "CompareRun.h"
#include "Language.h"
#include "LessonFile.h"
#include "RenderOptions.h"

// 0 when every pupil has solved every task. Throws Exception where an option cannot be had with
// a lesson.
int CompareWithLesson(const RenderOptions& options, const Language& language,
                      const CompareFiles& files, Lesson lesson);
