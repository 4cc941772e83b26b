// The worksheet made whole as a PDF: the fourteen built-in tasks on seven pages, one task with an
// instruction of a megabyte, and the target whose ink is the most runs a picture can have.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "WorksheetPdf.h"
#include "support/DrawProgram.h"

namespace {

std::string BuiltInProgram(const std::string& name) {
  std::ifstream file(std::string(SOURCE_DIR) + "/tasks/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void Encode(benchmark::State& state, const Worksheet& sheet) {
  for (auto _ : state) {
    const auto pdf = EncodeWorksheet(sheet);
    state.counters["bytes"] = static_cast<double>(pdf.size());
    benchmark::DoNotOptimize(pdf);
  }
}

void BM_WorksheetOfTheBuiltInTasks(benchmark::State& state) {
  Worksheet sheet;
  sheet.Words.Name = "Jméno:";
  for (const char* name :
       {"01-line.txt", "02-square.txt", "03-rectangle.txt", "04-triangle.txt", "05-staircase.txt",
        "06-house.txt", "07-hexagon.txt", "08-star.txt", "09-dashes.txt", "10-two-squares.txt",
        "11-coloured-square.txt", "12-spiral.txt", "13-flower.txt", "14-circle.txt"}) {
    sheet.Tasks.push_back({name, "Nakresli, co vidíš: čtverec, střechu, hvězdu nebo kruh.",
                           DrawProgram(BuiltInProgram(name)), std::nullopt});
  }
  Encode(state, sheet);
}
BENCHMARK(BM_WorksheetOfTheBuiltInTasks)->Unit(benchmark::kMillisecond);

void BM_WorksheetOfAMegabyteInstruction(benchmark::State& state) {
  std::string instruction;
  for (int word = 0; instruction.size() < (1 << 20); ++word) {
    instruction += "krok" + std::to_string(word) + " ";
  }
  Worksheet sheet;
  sheet.Tasks.push_back({"Dlouhé zadání", instruction, TBitmap(), std::nullopt});
  Encode(state, sheet);
}
BENCHMARK(BM_WorksheetOfAMegabyteInstruction)->Unit(benchmark::kMillisecond);

// Every other pixel inked, each in a colour of its own as far as 0xFFFFFF allows.
void BM_WorksheetOfACheckerboardTarget(benchmark::State& state) {
  TBitmap target;
  for (int y = 0; y < target.Height(); ++y) {
    for (int x = (y % 2); x < target.Width(); x += 2)
      target.SetPixel(x, y, (x * 701 + y) % 0xFFFFFF);
  }
  Worksheet sheet;
  sheet.Tasks.push_back({"Šachovnice", "", target, std::nullopt});
  Encode(state, sheet);
}
BENCHMARK(BM_WorksheetOfACheckerboardTarget)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
