// Which of a pupil's files stands for each task of a lesson, by the rule both front ends share:
// a file counts for the task it matches, otherwise for the task whose id or title its name
// begins with; of the files that count for a task, the best judged stands for it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ClassWork.h"

// What a file's name may begin with to count for a task: its id and its titles.
struct LessonTaskNames {
  std::string Id;
  std::vector<std::string> Titles;
};

// A pupil's file as judged against each of the lesson's tasks, in the lesson's order; ByTask is
// empty for a file that could not be drawn, which counts by its name alone.
struct FileAgainstLesson {
  std::string File;  // the path under the pupil's place
  std::vector<ProgramJudgement> ByTask;
};

// The name as it is compared: ASCII letters in lower case, Czech letters without their accents,
// and a blank, "_" or "-" all one, so that "domecek_2.txt" begins with the title "Domeček".
std::string FoldedName(std::string_view name);

// The task the file counts for: the first in the lesson's order that it matches; else the one
// whose id or title its name (the last part of its path) begins with, the longest such name
// winning and then the earlier task; none where neither holds.
std::optional<std::size_t> TaskOfFile(const FileAgainstLesson& file,
                                      const std::vector<LessonTaskNames>& tasks);

// For each task, the file (its index in files) that stands for it; none where no file counts
// for the task.
std::vector<std::optional<std::size_t>> FilesOfTasks(const std::vector<FileAgainstLesson>& files,
                                                     const std::vector<LessonTaskNames>& tasks);
