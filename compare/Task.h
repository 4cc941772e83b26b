// A task for pupils: what to draw, said in Czech and in English, hints to open one at a time,
// and the target picture their drawing is compared with. The teacher's programs are part of it
// only where the teacher puts them in, and then anyone who opens the task can read them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Bitmap.h"
#include "PictureComparison.h"

struct TaskTexts {
  std::string Czech;
  std::string English;
  bool operator==(const TaskTexts&) const = default;
};

// Beyond these a task file is refused: a page shows hints one at a time, and a task file is
// small enough to travel in a link.
inline constexpr std::size_t kMostHints = 20;
inline constexpr std::size_t kLongestSolution = 1 << 20;  // bytes, all the programs together
inline constexpr int kLatestSolution = 1000;              // attempts

struct Task {
  // What a lesson and the page's progress know the task by; empty where it has none.
  std::string Id;
  TaskTexts Title;
  TaskTexts Instruction;
  std::vector<TaskTexts> Hints;
  // The teacher's programs, in the order they draw; empty where the task holds no solution.
  std::vector<std::string> Solution;
  // After how many attempts that did not match the page may show the solution; none: never.
  std::optional<int> SolutionAfter;
  // Where colour does not count, the ink is kept without its colours and is black here.
  TBitmap Target;
  std::int32_t MoveLimit = 1000000;
  ComparisonSettings Settings;
};
