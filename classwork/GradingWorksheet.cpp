/*
 * Turns a grading worksheet and a list of grades into the same table with three cells rewritten in
 * each matched row. FillWorksheet parses the text, finds the columns by their headers, then walks
 * the rows and joins each to a pupil by the last number in its identifier. What cannot be joined,
 * on either side, becomes a note and not an error, while a missing column or an oversized table
 * throws before a row is changed. One separator serves for both reading and writing.
 */
#include "GradingWorksheet.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ClassResultError.h"
#include "CsvText.h"

namespace {

// Moodle writes its worksheet with commas, and reads an upload so by default.
constexpr char kSeparator = ',';
constexpr std::string_view kMaximumGrade = "Maximum Grade";

// Marks a column that was not found; as the largest std::size_t it is no index a header can have.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// The match is exact, case and blanks included, and the first of two equal headers wins.
std::size_t ColumnOf(const CsvRow& header, std::string_view name) {
  for (std::size_t at = 0; at < header.Fields.size(); ++at) {
    if (header.Fields[at].Value == name) return at;
  }
  return kNone;
}

// "Participant 101" → "101": the identifier's last digits, without leading zeros, as Moodle
// reads the number of the row's participant.
std::string NumberIn(std::string_view identifier) {
  // The scan runs from the back, so digits earlier in the text do not count. In "Participant 0101"
  // end is 16, start goes back to 12 and then past the zero to 13, which leaves "101".
  std::size_t end = identifier.size();
  while (end > 0 && !std::isdigit(static_cast<unsigned char>(identifier[end - 1]))) --end;
  std::size_t start = end;
  while (start > 0 && std::isdigit(static_cast<unsigned char>(identifier[start - 1]))) --start;
  while (start + 1 < end && identifier[start] == '0') ++start;
  // The last digit is kept even when it is a zero, so "000" gives "0"; an identifier without
  // digits gives an empty string.
  return std::string(identifier.substr(start, end - start));
}

// Brings a pupil's number to the form NumberIn returns, so that "0101" and "101" meet.
std::string WithoutLeadingZeros(std::string_view number) {
  while (number.size() > 1 && number.front() == '0') number.remove_prefix(1);
  return std::string(number);
}

// A grade as Moodle writes it, "10.00" or, in a language with a decimal comma, "10,00".
std::optional<double> GradeIn(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  char* end = nullptr;
  const double grade = std::strtod(text.c_str(), &end);
  // strtod leaves end at the start where it read no number, as in an empty cell or "-"; that, an
  // infinity and a NaN all give no grade.
  if (end == text.c_str() || !std::isfinite(grade)) return std::nullopt;
  return grade;
}

// The grade in the form of the row's maximum: a whole number as it is, else two decimals with
// the maximum's decimal mark.
std::string GradeText(double grade, std::string_view maximum) {
  char text[64];
  // With a maximum of "10,00", 7 is written "7" and 7.5 is written "7,50".
  if (grade == std::floor(grade) && std::fabs(grade) < 1e15) {
    std::snprintf(text, sizeof text, "%.0f", grade);
    return text;
  }
  std::snprintf(text, sizeof text, "%.2f", grade);
  std::string written = text;
  // A maximum holding both marks, such as "1,000.00", has its comma between thousands, so the
  // point stays.
  if (maximum.find(',') != std::string_view::npos && maximum.find('.') == std::string_view::npos)
    std::replace(written.begin(), written.end(), '.', ',');
  return written;
}

// The columns Moodle needs, each by its header; throws naming those that are not there.
struct FoundColumns {
  std::size_t Identifier = kNone;
  std::size_t Grade = kNone;
  std::size_t Modified = kNone;
  std::size_t Comments = kNone;
  std::size_t Maximum = kNone;
};

// The maximum's column is looked up but is not among the needed ones: without it the worksheet is
// still filled in, and the points are not capped.
FoundColumns FindColumns(const CsvRow& header, const WorksheetFilling& filling) {
  const WorksheetColumns& names = filling.Columns;
  FoundColumns found{ColumnOf(header, names.Identifier), ColumnOf(header, names.Grade),
                     ColumnOf(header, names.Modified), ColumnOf(header, names.Comments),
                     ColumnOf(header, kMaximumGrade)};
  // The missing headers are gathered before throwing, so one message names them together; count
  // chooses its singular or plural.
  std::string missing;
  std::uint64_t count = 0;
  const std::pair<std::size_t, const std::string*> needed[] = {
      {found.Identifier, &names.Identifier},
      {found.Grade, &names.Grade},
      {found.Modified, &names.Modified},
      {found.Comments, &names.Comments}};
  for (const auto& [column, name] : needed) {
    if (column != kNone) continue;
    if (!missing.empty()) missing += ", ";
    missing += "\"" + *name + "\"";
    ++count;
  }
  if (missing.empty()) return found;
  Message told = filling.Naming == ColumnNaming::Page
                     ? MsgPlural(
                           "{path}: the worksheet has no column {columns}. If its headers are in "
                           "another language, choose which of its columns are the identifier, the "
                           "grade, the last change of the grade and the feedback comments.",
                           "{path}: the worksheet has no columns {columns}. If its headers are in "
                           "another language, choose which of its columns are the identifier, the "
                           "grade, the last change of the grade and the feedback comments.",
                           count)
                     : MsgPlural(
                           "{path}: the worksheet has no column {columns}. If its headers are in "
                           "another language, name its columns by their headers with "
                           "--moodle-columns IDENTIFIER,GRADE,MODIFIED,COMMENTS.",
                           "{path}: the worksheet has no columns {columns}. If its headers are in "
                           "another language, name its columns by their headers with "
                           "--moodle-columns IDENTIFIER,GRADE,MODIFIED,COMMENTS.",
                           count);
  throw EClassResultError(told.With("path", filling.Name).With("columns", missing));
}

// A row may have fewer fields than the header, so it is widened up to the column first. The resize
// can move the fields, so a reference into row.Fields must not be used after this call.
void SetField(CsvRow& row, std::size_t column, std::string value) {
  if (row.Fields.size() <= column) row.Fields.resize(column + 1);
  row.Fields[column] = CsvFieldOf(std::move(value), kSeparator);
}

// The worksheet's table; throws where it is far larger than a class's.
CsvTable WorksheetTable(std::string_view worksheet, const std::string& name) {
  try {
    return ReadCsv(worksheet, kSeparator);
  } catch (const ECsvTooLarge&) {
    // The parser's own exception is turned into the error this module's callers expect, with the
    // worksheet's name in it.
    throw EClassResultError(Msg("{path}: the worksheet has more than {count} cells, far more than "
                                "a class's, so it is not read.")
                                .With("path", name)
                                .With("count", static_cast<std::int64_t>(kMostCsvCells)));
  }
}

}  // namespace

std::optional<WorksheetColumns> WorksheetColumnsNamed(std::string_view list) {
  // An overlong list is turned down before it is parsed, so it gives none like other unusable
  // lists.
  if (list.size() > kMostCsvCells) return std::nullopt;
  const CsvTable table = ReadCsv(list, ',');
  // A header with an unquoted comma makes five fields and is refused here, as is a list of three
  // names or of two lines.
  if (table.Rows.size() != 1 || table.Rows[0].Fields.size() != 4) return std::nullopt;
  const std::vector<CsvField>& names = table.Rows[0].Fields;
  if (std::any_of(names.begin(), names.end(),
                  [](const CsvField& name) { return name.Value.empty(); }))
    return std::nullopt;
  return WorksheetColumns{names[0].Value, names[1].Value, names[2].Value, names[3].Value, true};
}

FilledWorksheet FillWorksheet(std::string_view worksheet, const WorksheetFilling& filling) {
  CsvTable table = WorksheetTable(worksheet, filling.Name);
  // An empty worksheet gets an empty header row, so that front() is valid and FindColumns reports
  // the four needed columns as missing.
  if (table.Rows.empty()) table.Rows.emplace_back();
  const FoundColumns columns = FindColumns(table.Rows.front(), filling);
  // Moodle's importer reads this cell with PHP's strtotime() and skips a row whose grade changed
  // in Moodle after it. strtotime() reads the English form that an English Moodle writes, but
  // not the forms of Moodle's other languages ("pátek, 18. prosince 2026, 5.30"), so the time is
  // written in English whatever the worksheet's language.
  const std::string now = MoodleTimeText(filling.Now);
  FilledWorksheet filled;
  std::vector<bool> graded(filling.Grades.size(), false);
  // Row 0 holds the headers and is left as it is.
  for (std::size_t at = 1; at < table.Rows.size(); ++at) {
    CsvRow& row = table.Rows[at];
    if (row.Fields.size() <= columns.Identifier) continue;
    const std::string& identifier = row.Fields[columns.Identifier].Value;
    const std::string number = NumberIn(identifier);
    if (number.empty()) continue;  // a blank line, or a row of something else
    std::size_t grade = 0;
    // The first pupil with the number is taken. A pupil without a number never matches, since the
    // row's number is not empty here.
    while (grade < filling.Grades.size() &&
           WithoutLeadingZeros(filling.Grades[grade].Number) != number)
      ++grade;
    if (grade == filling.Grades.size()) {
      filled.Notes.push_back(Msg("{identifier}: no pupil of the class has this participant "
                                 "number, so the row is left as it was.")
                                 .With("identifier", identifier));
      continue;
    }
    // graded runs parallel to filling.Grades; the loop after the rows reports the pupils still
    // unmarked.
    graded[grade] = true;
    const WorksheetGrade& pupil = filling.Grades[grade];
    double points = pupil.Matches ? filling.Points : 0;
    std::string maximumText;
    // The cap is each row's own maximum: 10 points against "5.00" become 5. A cell that is absent
    // or holds no number leaves the points as they are.
    if (columns.Maximum != kNone && columns.Maximum < row.Fields.size()) {
      maximumText = row.Fields[columns.Maximum].Value;
      if (const std::optional<double> maximum = GradeIn(maximumText))
        points = std::min(points, *maximum);
    }
    SetField(row, columns.Grade, GradeText(points, maximumText));
    SetField(row, columns.Comments, pupil.Comments);
    SetField(row, columns.Modified, now);
  }
  for (std::size_t grade = 0; grade < filling.Grades.size(); ++grade) {
    if (graded[grade]) continue;
    const WorksheetGrade& pupil = filling.Grades[grade];
    filled.Notes.push_back(
        pupil.Number.empty()
            ? Msg("{name}: the pupil has no participant number (the class is not Moodle's "
                  "download), so no row of the worksheet is filled in.")
                  .With("name", pupil.Name)
            : Msg("{name}: the worksheet has no row of participant {number}, so no grade is "
                  "filled in.")
                  .With("name", pupil.Name)
                  .With("number", pupil.Number));
  }
  filled.Csv = WrittenCsv(table, kSeparator);
  return filled;
}
