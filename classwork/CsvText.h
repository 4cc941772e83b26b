// CSV as spreadsheets and Moodle write and read it (RFC 4180): a field quoted where it holds the
// separator, a quote or a line break, a quote doubled inside quotes. A table read keeps each
// field's bytes as they were, so that a file given back differs only where a field was changed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Exception.h"

struct CsvField {
  std::string Raw;    // as in the file, quotes and all
  std::string Value;  // as a spreadsheet shows it
};

struct CsvRow {
  std::vector<CsvField> Fields;
  std::string End;  // the row's line break as in the file ("\r\n", "\n"); empty for the last
};

struct CsvTable {
  std::vector<CsvRow> Rows;
};

// A worksheet is a class's: far more cells than any class has are refused, so that a hostile
// file cannot take the memory its fields would need.
inline constexpr std::size_t kMostCsvCells = 500000;

class ECsvTooLarge : public Exception {
 public:
  ECsvTooLarge() : Exception("The CSV file has too many cells") {}
};

// A byte-order mark is dropped; a quote left open runs to the end of the text. Throws
// ECsvTooLarge past kMostCsvCells cells.
CsvTable ReadCsv(std::string_view text, char separator);

// The rows' fields joined by the separator, each row ended as it was.
std::string WrittenCsv(const CsvTable& table, char separator);

// The field as it is written: quoted where it must be.
std::string CsvQuoted(std::string_view value, char separator);
// A field whose raw bytes are its value, quoted where they must be.
CsvField CsvFieldOf(std::string value, char separator);
