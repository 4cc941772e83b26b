// The diagnosis of a picture that does not match, on attempts at the house task: the run drawn
// and recorded once, then the diagnosis alone, its confirming runs included, each time.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "Diagnosis.h"
#include "ProgramGenerator.h"
#include "support/RecordedRun.h"

namespace {

std::string House() {
  std::ifstream file(std::string(SOURCE_DIR) + "/tasks/06-house.txt", std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string Replaced(std::string program, const std::string& from, const std::string& to) {
  return program.replace(program.find(from), from.size(), to);
}

void DiagnoseHouse(benchmark::State& state, const std::string& attempt, DiagnosisKind expected) {
  Task task;
  task.Target = DrawWithMoveLimit(House(), task.MoveLimit);
  const ComparisonTarget target(task.Target, task.Settings);
  const RecordedRun run(attempt, task.MoveLimit);
  const PictureDifference difference = target.Compare(run.Picture());
  for (auto _ : state) {
    const Diagnosis diagnosis = Diagnose(task, target, difference, run.Diagnosed());
    if (diagnosis.Kind != expected) state.SkipWithError(DiagnosisKindName(diagnosis.Kind));
    benchmark::DoNotOptimize(diagnosis);
  }
}

void BM_DiagnoseHouseMirrored(benchmark::State& state) {
  std::string mirrored = House();
  for (std::size_t at; (at = mirrored.find("ri(")) != std::string::npos;) {
    mirrored.replace(at, 2, "l");
  }
  DiagnoseHouse(state, mirrored, DiagnosisKind::Mirrored);
}
BENCHMARK(BM_DiagnoseHouseMirrored)->Unit(benchmark::kMillisecond);

void BM_DiagnoseHouseShifted(benchmark::State& state) {
  DiagnoseHouse(state, "ri(90)\nf(20)\nl(90)\n" + House(), DiagnosisKind::Shifted);
}
BENCHMARK(BM_DiagnoseHouseShifted)->Unit(benchmark::kMillisecond);

void BM_DiagnoseHouseLeavesTarget(benchmark::State& state) {
  DiagnoseHouse(state, Replaced(House(), "ri(30)", "ri(45)"), DiagnosisKind::LeavesTarget);
}
BENCHMARK(BM_DiagnoseHouseLeavesTarget)->Unit(benchmark::kMillisecond);

// Every search runs to its end and finds nothing: a move with the pen up first makes the
// shift's search of every translation run too.
void BM_DiagnoseHouseMovedAndLeavesTarget(benchmark::State& state) {
  DiagnoseHouse(state, "f(20)\n" + Replaced(House(), "ri(30)", "ri(45)"),
                DiagnosisKind::LeavesTarget);
}
BENCHMARK(BM_DiagnoseHouseMovedAndLeavesTarget)->Unit(benchmark::kMillisecond);

// A long program, as no pupil writes one, recorded up to the most strokes a recording keeps:
// its first stroke already leaves the target, and the walk stops there.
void BM_DiagnoseHouseLongRandomWalk(benchmark::State& state) {
  DiagnoseHouse(state, RandomWalkProgram(static_cast<int>(kMostRecordedStrokes) - 1, 5),
                DiagnosisKind::LeavesTarget);
}
BENCHMARK(BM_DiagnoseHouseLongRandomWalk)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
