// Arbitrary bytes as Moodle's grading worksheet: filled in or refused with a message, never a
// crash or a hang, and filled in it keeps every row it had.
#include <cstdint>
#include <string_view>

#include "ClassResultError.h"
#include "CsvText.h"
#include "GradingWorksheet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view worksheet(reinterpret_cast<const char*>(data), size);
  WorksheetFilling filling;
  filling.Name = "fuzz.csv";
  filling.Grades = {{"Jan", "101", true, "matches, \"well\"\ndone"}, {"Eva", "7", false, "-"}};
  try {
    const FilledWorksheet filled = FillWorksheet(worksheet, filling);
    if (ReadCsv(filled.Csv, ',').Rows.size() != ReadCsv(worksheet, ',').Rows.size())
      __builtin_trap();
  } catch (const EClassResultError&) {
  }
  return 0;
}
