// --results and the class view's "Stáhnout výsledky": a row per pupil's program, written so that
// a double click opens it in a spreadsheet of the output's language with its columns and letters
// right: UTF-8 with a byte-order mark, the list separator that language's spreadsheets expect,
// CRLF rows, and a text from outside never read as a formula.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Language.h"

// Worded by the front end in the output's language.
struct PupilResult {
  std::string Name;
  std::string Number;  // Moodle's participant number, or empty
  std::string File;
  std::string Verdict;
  // None where the file could not be drawn or is no program.
  std::optional<std::uint64_t> Missing;
  std::optional<std::uint64_t> Extra;
  std::optional<std::uint64_t> Findings;
  std::string Diagnosis;  // in words; empty for a picture that matches
};

// ';' where the language writes a decimal comma (Czech), ',' elsewhere.
char ListSeparator(std::string_view languageCode);

// A text cell as a spreadsheet must not take it: one beginning with "=", "+", "-", "@", a tab
// or a carriage return gets a leading "'", so that it is shown and never computed.
std::string DefusedText(std::string_view text);

// The whole file: a row of headers in the language, then a row per result.
std::string ResultsCsv(const std::vector<PupilResult>& results, const Language& language);

// A pupil's results against a lesson, worded by the front end: a cell per task.
struct LessonResult {
  std::string Name;
  std::string Number;
  std::vector<std::string> Cells;  // in the lesson's order
  std::size_t Solved = 0;
};

// Against a lesson: the name, the participant number, a column per task headed by its title,
// and how many tasks the pupil solved.
std::string LessonResultsCsv(const std::vector<std::string>& titles,
                             const std::vector<LessonResult>& results, const Language& language);
