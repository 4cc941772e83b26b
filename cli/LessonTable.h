// A class's results against a lesson, as --compare with a lesson tells them: a row per pupil, a
// cell per task with the file that stands for it and its result in a word, in the text report,
// the JSON report, the class's page and the results table.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Diagnosis.h"
#include "Language.h"
#include "Task.h"

struct LessonCell {
  enum class Result { NoFile, Matches, Differs, NotDrawn };
  Result State = Result::NoFile;
  std::string File;                   // the file that stands for the task; empty for none
  std::optional<DiagnosisKind> Kind;  // of a picture that differs, where it was diagnosed
};

struct LessonRow {
  std::string Pupil;
  std::string Number;             // Moodle's participant number, or empty
  std::vector<LessonCell> Cells;  // one per task, in the lesson's order
  std::size_t Solved() const;
};

struct LessonTable {
  std::vector<std::string> TaskIds;
  std::vector<std::string> Titles;  // in the output's language
  std::vector<LessonRow> Rows;
};

// The task's title in the language, else in the other, else its id.
std::string TaskTitleIn(const Task& task, const Language& language);

// "✓", the diagnosis in a word or two, or what there is instead of a verdict.
std::string CellWord(const LessonCell& cell, const Language& language);

// The table in columns as wide as their words, for a terminal's fixed-width font.
std::string LessonTableText(const LessonTable& table, const Language& language);

// The table in HTML, for the class's page.
std::string LessonTableHtml(const LessonTable& table, const Language& language);
