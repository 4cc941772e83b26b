#include "LessonTable.h"

#include <algorithm>

#include "HtmlText.h"

namespace {

// Columns are lined up by characters, which is right for the letters of Czech and English.
std::size_t Characters(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

std::string RowName(const LessonRow& row) {
  return row.Number.empty() ? row.Pupil : row.Pupil + " (" + row.Number + ")";
}

const char* CellClass(const LessonCell& cell) {
  switch (cell.State) {
    case LessonCell::Result::Matches:
      return "matches";
    case LessonCell::Result::Differs:
      return "differs";
    case LessonCell::Result::NotDrawn:
      return "failed";
    case LessonCell::Result::NoFile:
      break;
  }
  return "none";
}

}  // namespace

std::size_t LessonRow::Solved() const {
  return static_cast<std::size_t>(std::count_if(Cells.begin(), Cells.end(), [](const auto& cell) {
    return cell.State == LessonCell::Result::Matches;
  }));
}

std::string TaskTitleIn(const Task& task, const Language& language) {
  const bool czech = language.Code.starts_with("cs");
  const std::string& first = czech ? task.Title.Czech : task.Title.English;
  const std::string& second = czech ? task.Title.English : task.Title.Czech;
  return !first.empty() ? first : !second.empty() ? second : task.Id;
}

std::string CellWord(const LessonCell& cell, const Language& language) {
  switch (cell.State) {
    case LessonCell::Result::Matches:
      return "✓";
    case LessonCell::Result::Differs:
      // TRANSLATORS: a cell of the table of pupils and tasks: a picture that differs, with no
      // diagnosis to name it.
      return Format(cell.Kind ? DiagnosisKindWord(*cell.Kind) : Msg("differs"), language);
    case LessonCell::Result::NotDrawn:
      return Format(Msg("cannot be drawn"), language);
    case LessonCell::Result::NoFile:
      break;
  }
  // TRANSLATORS: a cell of the table of pupils and tasks: the pupil handed in nothing for it.
  return Format(Msg("no file"), language);
}

std::string LessonTableText(const LessonTable& table, const Language& language) {
  std::vector<std::vector<std::string>> lines;
  // TRANSLATORS: the headers of the table of pupils and tasks: the pupil, then, after the
  // tasks' titles, how many of them the pupil solved.
  lines.push_back({Format(Msg("Pupil"), language)});
  lines[0].insert(lines[0].end(), table.Titles.begin(), table.Titles.end());
  lines[0].push_back(Format(Msg("Solved"), language));
  for (const LessonRow& row : table.Rows) {
    std::vector<std::string> line = {RowName(row)};
    for (const LessonCell& cell : row.Cells) line.push_back(CellWord(cell, language));
    line.push_back(std::to_string(row.Solved()) + "/" + std::to_string(table.Titles.size()));
    lines.push_back(std::move(line));
  }
  std::vector<std::size_t> widths(lines[0].size(), 0);
  for (const auto& line : lines) {
    for (std::size_t at = 0; at < line.size(); ++at)
      widths[at] = std::max(widths[at], Characters(line[at]));
  }
  std::string text;
  for (const auto& line : lines) {
    std::string shown;
    for (std::size_t at = 0; at < line.size(); ++at) {
      if (at > 0) shown += "  ";
      shown += line[at];
      if (at + 1 < line.size()) shown += std::string(widths[at] - Characters(line[at]), ' ');
    }
    text += shown + "\n";
  }
  return text;
}

std::string LessonTableHtml(const LessonTable& table, const Language& language) {
  std::string html =
      "<table class=\"lesson\">\n<tr><th>" + EscapedHtml(Format(Msg("Pupil"), language)) + "</th>";
  for (const std::string& title : table.Titles) html += "<th>" + EscapedHtml(title) + "</th>";
  html += "<th>" + EscapedHtml(Format(Msg("Solved"), language)) + "</th></tr>\n";
  for (const LessonRow& row : table.Rows) {
    html += "<tr><th>" + EscapedHtml(RowName(row)) + "</th>";
    for (const LessonCell& cell : row.Cells) {
      html += "<td class=\"" + std::string(CellClass(cell)) + "\"";
      if (!cell.File.empty()) html += " title=\"" + EscapedHtml(cell.File) + "\"";
      html += ">" + EscapedHtml(CellWord(cell, language)) + "</td>";
    }
    html += "<td>" + std::to_string(row.Solved()) + "/" + std::to_string(table.Titles.size()) +
            "</td></tr>\n";
  }
  return html + "</table>\n";
}
