/*
 * Splits CSV text into rows of fields and joins such rows into text again. ReadCsv walks the text
 * with one position, which ReadField moves past each field while ReadCsv steps over separators and
 * line breaks. WrittenCsv puts out Raw and ignores Value, so a cell is changed by replacing the
 * whole field with one from CsvFieldOf; a new Value alone would not reach the output.
 */
#include "CsvText.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Reads one field from at, which is left after it (on the separator, the line break or the end).
CsvField ReadField(std::string_view text, std::size_t& at, char separator) {
  const std::size_t start = at;
  CsvField field;
  // A quote opens a quoted field only as its first byte: "a""b"c has the value a"bc, while the
  // quote in a"b is an ordinary character.
  if (at < text.size() && text[at] == '"') {
    ++at;
    while (at < text.size()) {
      if (text[at] != '"') {
        field.Value += text[at++];
      } else if (at + 1 < text.size() && text[at + 1] == '"') {
        field.Value += '"';
        at += 2;
      } else {
        ++at;
        break;
      }
    }
    // Bytes after the closing quote belong to the field too, as spreadsheets read them.
    while (at < text.size() && text[at] != separator && text[at] != '\n' && text[at] != '\r')
      field.Value += text[at++];
  } else {
    while (at < text.size() && text[at] != separator && text[at] != '\n' && text[at] != '\r') ++at;
    field.Value = std::string(text.substr(start, at - start));
  }
  field.Raw = std::string(text.substr(start, at - start));
  return field;
}

}  // namespace

CsvTable ReadCsv(std::string_view text, char separator) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  CsvTable table;
  std::size_t cells = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    CsvRow row;
    for (;;) {
      // Counted over the whole table and before the field is read, so the cell past the limit is
      // never stored.
      if (++cells > kMostCsvCells) throw ECsvTooLarge();
      row.Fields.push_back(ReadField(text, at, separator));
      // After a separator another field always follows, even at the end of the text: with ';',
      // "a;" makes two cells, the second empty.
      if (at < text.size() && text[at] == separator) {
        ++at;
        continue;
      }
      break;
    }
    const std::size_t lineBreak = at;
    // Takes "\r\n" as one break, and a lone '\r' or '\n' too. ReadField stops only at a separator,
    // a break or the end, so each row moves the position on.
    if (at < text.size() && text[at] == '\r') ++at;
    if (at < text.size() && text[at] == '\n') ++at;
    row.End = std::string(text.substr(lineBreak, at - lineBreak));
    table.Rows.push_back(std::move(row));
  }
  return table;
}

std::string WrittenCsv(const CsvTable& table, char separator) {
  std::string text;
  for (const CsvRow& row : table.Rows) {
    for (std::size_t field = 0; field < row.Fields.size(); ++field) {
      if (field > 0) text += separator;
      text += row.Fields[field].Raw;
    }
    text += row.End;
  }
  return text;
}

std::string CsvQuoted(std::string_view value, char separator) {
  if (value.find_first_of(std::string{'"', '\r', '\n', separator}) == std::string_view::npos)
    return std::string(value);
  std::string quoted = "\"";
  for (char character : value) {
    if (character == '"') quoted += '"';
    quoted += character;
  }
  return quoted + '"';
}

CsvField CsvFieldOf(std::string value, char separator) {
  // Made before value is moved from, as the quoting still reads it.
  std::string raw = CsvQuoted(value, separator);
  return {std::move(raw), std::move(value)};
}
