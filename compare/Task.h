// A task for pupils: what to draw, said in Czech and in English, and the target picture their
// drawing is compared with. The teacher's program is not part of it, so the solution cannot be
// read out of a task.
#pragma once

#include <cstdint>
#include <string>

#include "Bitmap.h"
#include "PictureComparison.h"

struct TaskTexts {
  std::string Czech;
  std::string English;
  bool operator==(const TaskTexts&) const = default;
};

struct Task {
  TaskTexts Title;
  TaskTexts Instruction;
  // Where colour does not count, the ink is kept without its colours and is black here.
  TBitmap Target;
  std::int32_t MoveLimit = 1000000;
  ComparisonSettings Settings;
};
