// The lesson on paper: its tasks on A4 pages, each with its title, its instruction, the target
// printed 7 cm wide in a light grid with the turtle's start marked, and lines to write the
// program on; or the teacher's copy, with each task's solution on those lines.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Bitmap.h"

// 700 px to 70 mm: a millimetre is 10 px, and the grid's squares of 100 px are centimetres.
inline constexpr int kWorksheetTargetMillimetres = 70;
inline constexpr int kWorksheetGridPixels = 100;

struct WorksheetTask {
  std::string Title;
  std::string Instruction;
  TBitmap Target;  // the ink over white, in the colours the task compares
  std::optional<std::string> Solution;
};

// The sheet's own words, in the reader's language.
struct WorksheetWords {
  std::string Name;          // before the line for the pupil's name
  std::string Program;       // above the lines for the pupil's program
  std::string Solution;      // above the lines of the teacher's copy
  std::string NoSolution;    // on them, for a task that holds no solution
  std::string TeachersCopy;  // the teacher's copy's heading, in place of the name
  std::string Scale;         // at each page's foot: the printed size and the start's mark
};

struct Worksheet {
  std::vector<WorksheetTask> Tasks;
  WorksheetWords Words;
  bool WithSolutions = false;
};
