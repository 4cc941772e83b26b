// Moodle's offline grading worksheet ("Download grading worksheet"), filled in from a class's
// verdicts for "Upload grading worksheet": its own headers, rows and columns kept byte for byte,
// and in each pupil's row the grade, the feedback comments and the time of the grade.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Message.h"
#include "MoodleTime.h"

// The headers of the columns filled in; Moodle in English writes these.
struct WorksheetColumns {
  std::string Identifier = "Identifier";
  std::string Grade = "Grade";
  std::string Modified = "Last modified (grade)";
  std::string Comments = "Feedback comments";
  bool Named = false;  // named by the teacher, rather than Moodle's English
};

// "IDENTIFIER,GRADE,MODIFIED,COMMENTS": the four headers, as a CSV row (so a header holding a
// comma is quoted); none where the list does not name four.
std::optional<WorksheetColumns> WorksheetColumnsNamed(std::string_view list);

// How a front end lets the teacher name the columns, for the message that asks for them.
enum class ColumnNaming { Option, Page };

// A pupil's grade, worded by the front end.
struct WorksheetGrade {
  std::string Name;
  std::string Number;  // Moodle's participant number; empty for a class from elsewhere
  bool Matches = false;
  std::string Comments;  // the verdict and the diagnosis
};

struct WorksheetFilling {
  std::string Name;  // the worksheet's, for the messages
  WorksheetColumns Columns;
  ColumnNaming Naming = ColumnNaming::Option;
  double Points = 1;  // for a match; 0 otherwise
  WorksheetTime Now;
  std::vector<WorksheetGrade> Grades;
};

struct FilledWorksheet {
  std::string Csv;             // with commas, in UTF-8 without a byte-order mark
  std::vector<Message> Notes;  // pupils without a row, rows without a pupil
};

// Throws EClassResultError where a column Moodle needs is not found, or the worksheet is far
// larger than a class's.
FilledWorksheet FillWorksheet(std::string_view worksheet, const WorksheetFilling& filling);
