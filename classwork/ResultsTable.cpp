/*
 * Builds the two CSV tables of a class's results as strings in memory. ResultsCsv and
 * LessonResultsCsv choose the separator from the language's code, begin the string with the
 * byte-order mark and hand one row of cells at a time to AddRow, which quotes and joins them.
 * Names, verdicts, titles and other given texts pass through DefusedText first, while counts and
 * translated headers go in as they are.
 */
#include "ResultsTable.h"

#include <algorithm>
#include <array>

#include "CsvText.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kRowEnd = "\r\n";

// The languages whose spreadsheets separate a list by ";", since "," is their decimal mark.
constexpr std::array<std::string_view, 9> kSemicolonLanguages = {"cs", "sk", "pl", "de", "fr",
                                                                 "it", "es", "pt", "ru"};

// An absent count gives an empty cell and a count of zero gives "0", so the table keeps "not
// measured" apart from "none found".
std::string NumberCell(const std::optional<std::uint64_t>& number) {
  return number ? std::to_string(*number) : std::string();
}

// The quoting has to know the same separator that joins the cells, or a cell containing it would
// split into two columns.
void AddRow(std::string& csv, const std::vector<std::string>& cells, char separator) {
  for (std::size_t at = 0; at < cells.size(); ++at) {
    if (at > 0) csv += separator;
    csv += CsvQuoted(cells[at], separator);
  }
  csv += kRowEnd;
}

}  // namespace

char ListSeparator(std::string_view languageCode) {
  // Cuts a locale name down to its language: "cs_CZ.UTF-8" becomes "cs" and gets ';'. A code
  // without any of these characters is compared whole, since the search's npos takes everything.
  const std::string_view language = languageCode.substr(0, languageCode.find_first_of("_-.@"));
  return std::find(kSemicolonLanguages.begin(), kSemicolonLanguages.end(), language) !=
                 kSemicolonLanguages.end()
             ? ';'
             : ',';
}

std::string DefusedText(std::string_view text) {
  if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos)
    return std::string(1, '\'').append(text);
  return std::string(text);
}

std::string ResultsCsv(const std::vector<PupilResult>& results, const Language& language) {
  const char separator = ListSeparator(language.Code);
  // TRANSLATORS: the headers of the results table, one column each: the pupil's name, Moodle's
  // participant number, the program's file, the verdict, the counts of pixels missing and
  // extra, the count of the check's findings, and the diagnosis of a picture that differs.
  const std::vector<Message> headers = {
      Msg("Name"),           Msg("Participant number"), Msg("File"),     Msg("Verdict"),
      Msg("Pixels missing"), Msg("Pixels extra"),       Msg("Findings"), Msg("Diagnosis")};
  std::vector<std::string> cells;
  for (const Message& header : headers) cells.push_back(Format(header, language));
  std::string csv(kByteOrderMark);
  AddRow(csv, cells, separator);
  for (const PupilResult& result : results) {
    AddRow(csv,
           {DefusedText(result.Name), DefusedText(result.Number), DefusedText(result.File),
            DefusedText(result.Verdict), NumberCell(result.Missing), NumberCell(result.Extra),
            NumberCell(result.Findings), DefusedText(result.Diagnosis)},
           separator);
  }
  return csv;
}

// Nothing here checks the width of a row: with 3 titles the header has 6 cells, so a result must
// bring 3 Cells for its Solved count to land in the sixth column.
std::string LessonResultsCsv(const std::vector<std::string>& titles,
                             const std::vector<LessonResult>& results, const Language& language) {
  const char separator = ListSeparator(language.Code);
  std::vector<std::string> cells = {Format(Msg("Name"), language),
                                    Format(Msg("Participant number"), language)};
  for (const std::string& title : titles) cells.push_back(DefusedText(title));
  cells.push_back(Format(Msg("Solved"), language));
  std::string csv(kByteOrderMark);
  AddRow(csv, cells, separator);
  for (const LessonResult& result : results) {
    cells = {DefusedText(result.Name), DefusedText(result.Number)};
    for (const std::string& cell : result.Cells) cells.push_back(DefusedText(cell));
    cells.push_back(std::to_string(result.Solved));
    AddRow(csv, cells, separator);
  }
  return csv;
}
