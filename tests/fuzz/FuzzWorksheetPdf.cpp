// Arbitrary bytes as a task's title, instruction and solution on the teacher's copy: cairo takes
// every line the sheet makes of them, so the sheet is always made.
#include <cstdint>
#include <string>
#include <vector>

#include "WorksheetPdf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  Worksheet sheet;
  sheet.WithSolutions = true;
  sheet.Tasks.push_back({bytes.substr(0, size / 4), bytes.substr(size / 4), TBitmap(1, 1), bytes});
  // cairo refusing anything makes EncodeWorksheet throw, which ends the run as a crash.
  const std::vector<unsigned char> pdf = EncodeWorksheet(sheet);
  if (pdf.size() < 5 || std::string(pdf.begin(), pdf.begin() + 5) != "%PDF-") __builtin_trap();
  return 0;
}
