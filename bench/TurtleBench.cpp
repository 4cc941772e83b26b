// Throughput of the normalizer, the interpreter and the line rasterizer.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>

#include "Canvas.h"
#include "CommandInterpreter.h"
#include "ProgramGenerator.h"
#include "RendererHost.h"
#include "CommandReader.h"
#include "NormalizeBlocks.h"
#include "SourceNormalizer.h"

namespace {

// Owns a temporary directory of its own for one benchmark's files; the destructor deletes it with
// everything in it, so paths made with / must not be used after that.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "turtledraw-bench-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so it needs the string's own writable buffer.
    path_ = ::mkdtemp(pattern.data());
  }
  ~BenchFolder() { std::filesystem::remove_all(path_); }
  std::string operator/(const char* name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

void WriteFile(const std::string& path, const std::string& contents) {
  // The temporary stream closes at the end of the statement, so the file is complete before a
  // benchmark opens it.
  std::ofstream(path, std::ios::binary) << contents;
}

void BM_Normalizer(benchmark::State& state) {
  BenchFolder folder;
  const std::string source = RandomWalkProgram(500000, 1);
  WriteFile(folder / "source.txt", source);
  for (auto _ : state) {
    benchmark::DoNotOptimize(SourceNormalizer().Run(folder / "source.txt", folder / "data.txt"));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * source.size()));
}
BENCHMARK(BM_Normalizer)->Unit(benchmark::kMillisecond);

// 100 MB of a program, repeated, in memory: what the normalizer's and the reader's own work
// costs, without the file system.
const std::string& HundredMegabyteProgram() {
  // Built on the first call only and then shared by the in-memory benchmarks. Whole walks are
  // appended until the size is reached, so the text never ends inside a command.
  static const std::string program = [] {
    const std::string walk = RandomWalkProgram(50000, 3);
    std::string all;
    while (all.size() < 100'000'000) all += walk;
    return all;
  }();
  return program;
}

// Reserve gives room for size bytes after those already used, and Commit then counts the bytes
// really written. A later Reserve may move the buffer, so a pointer from an earlier one must not
// be kept.
struct MemorySink {
  std::vector<unsigned char> Bytes;
  std::size_t Used = 0;
  unsigned char* Reserve(std::size_t size) {
    // At least doubling keeps growth rare: with 100 bytes held, 90 used and 20 wanted, the buffer
    // becomes 200, not 110.
    if (Bytes.size() < Used + size) Bytes.resize(std::max(Bytes.size() * 2, Used + size));
    return Bytes.data() + Used;
  }
  void Commit(std::size_t size) { Used += size; }
};

void BM_NormalizerInMemory(benchmark::State& state) {
  const std::string& program = HundredMegabyteProgram();
  MemorySink sink;
  sink.Bytes.resize(2 * program.size());  // its pages touched once, before the timing
  for (auto _ : state) {
    TTextReader source({reinterpret_cast<const unsigned char*>(program.data()), program.size()});
    // Starting again at 0 overwrites the previous round's output, so the buffer is reused without
    // new allocations.
    sink.Used = 0;
    benchmark::DoNotOptimize(NormalizeBlocks(source, sink));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * program.size()));
}
BENCHMARK(BM_NormalizerInMemory)->Unit(benchmark::kMillisecond);

void BM_ReaderInMemory(benchmark::State& state) {
  const std::string& program = HundredMegabyteProgram();
  MemorySink commands;
  TTextReader source({reinterpret_cast<const unsigned char*>(program.data()), program.size()});
  // Normalized once, outside the timing, as the reader takes the normalizer's output and not the
  // source text.
  NormalizeBlocks(source, commands);
  for (auto _ : state) {
    CommandReader reader({commands.Bytes.data(), commands.Used});
    std::int32_t number = 0;
    while (reader.ReadWord()) reader.ReadNumber(number);
    benchmark::DoNotOptimize(number);
  }
  // The rate counts normalized bytes, so it has another base than the normalizer's, which counts
  // source bytes.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * commands.Used));
}
BENCHMARK(BM_ReaderInMemory)->Unit(benchmark::kMillisecond);

void InterpretProgram(benchmark::State& state, const std::string& program) {
  BenchFolder folder;
  WriteFile(folder / "source.txt", program);
  const std::int32_t count = SourceNormalizer().Run(folder / "source.txt", folder / "data.txt");
  // In the generated programs the letter f occurs only in forward commands, so counting it counts
  // the moves.
  const auto movesPerRun = std::count(program.begin(), program.end(), 'f');
  for (auto _ : state) {
    // A new host for each round, so its construction is part of the measured time.
    RendererHost host(2000000, nullptr);
    CommandInterpreter(host).Run(folder / "data.txt", count);
  }
  state.SetItemsProcessed(state.iterations() * movesPerRun);
}

void BM_InterpreterRandomWalk(benchmark::State& state) {
  InterpretProgram(state, RandomWalkProgram(1000000, 7));
}
BENCHMARK(BM_InterpreterRandomWalk)->Unit(benchmark::kMillisecond);

void BM_InterpreterDragon(benchmark::State& state) {
  // Order 20 makes 1,048,576 moves, close to the random walk's million.
  InterpretProgram(state, DragonCurveProgram(20));
}
BENCHMARK(BM_InterpreterDragon)->Unit(benchmark::kMillisecond);

// Lines from a seeded list, drawn one after another on one canvas.
void DrawLines(benchmark::State& state, int width, int spread, int far) {
  std::mt19937 random(3);
  std::uniform_int_distribution<int> near(-spread, 699 + spread);
  std::vector<std::array<int, 2>> points(4096);
  for (auto& p : points) {
    p = {near(random), near(random)};
    // Pushes one coordinate, x or y at random, far off to either side. With 2,000,000,000 and at
    // most 699 added the sum still fits an int.
    if (far != 0) p[random() % 2] += (random() % 2 ? far : -far);
  }
  TBitmap bitmap;
  TCanvas canvas(bitmap);
  canvas.Pen.SetWidth(width);
  std::size_t at = 0;
  for (auto _ : state) {
    // The points are made before the timing and taken in a circle, so the loop costs little
    // besides the drawing.
    const auto& p = points[at++ % points.size()];
    canvas.LineTo(p[0], p[1]);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_ShortThinLines(benchmark::State& state) {
  std::mt19937 random(5);
  std::uniform_int_distribution<int> step(-10, 10);
  TBitmap bitmap;
  TCanvas canvas(bitmap);
  canvas.MoveTo(350, 350);
  for (auto _ : state) {
    // The remainder keeps each coordinate within 299 of 350, so between 51 and 649. An offset of
    // 295 plus a step of 10 wraps to 5, so now and then a long line is drawn among the short ones.
    canvas.LineTo(350 + (canvas.PenPos().X - 350 + step(random)) % 300,
                  350 + (canvas.PenPos().Y - 350 + step(random)) % 300);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ShortThinLines);

void BM_LongThinLines(benchmark::State& state) {
  DrawLines(state, 1, 0, 0);
}
BENCHMARK(BM_LongThinLines);

void BM_WideLines(benchmark::State& state) {
  DrawLines(state, static_cast<int>(state.range(0)), 0, 0);
}
// The last width is the largest int, the extreme case for the width arithmetic.
BENCHMARK(BM_WideLines)->Arg(3)->Arg(20)->Arg(2147483647);

// Strokes of 1 to 12 pixels at any angle, each from where the last ended, as a random walk draws
// them.
void BM_ShortWideLines(benchmark::State& state) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> angle(0, 6.283185307179586);
  std::uniform_int_distribution<int> step(1, 12);
  std::vector<std::array<int, 2>> points(4096);
  double x = 350, y = 350;
  for (auto& p : points) {
    const double a = angle(random);
    const int length = step(random);
    // The position stays a double and is cut to whole pixels only when stored, so rounding does
    // not add up over the walk. The clamp keeps it 20 pixels or more inside the picture, which
    // shortens strokes at the border.
    x = std::clamp(x + length * std::cos(a), 20.0, 680.0);
    y = std::clamp(y + length * std::sin(a), 20.0, 680.0);
    p = {static_cast<int>(x), static_cast<int>(y)};
  }
  TBitmap bitmap;
  TCanvas canvas(bitmap);
  canvas.Pen.SetWidth(static_cast<int>(state.range(0)));
  std::size_t at = 0;
  for (auto _ : state) {
    const auto& p = points[at++ % points.size()];
    canvas.LineTo(p[0], p[1]);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ShortWideLines)->Arg(2)->Arg(3)->Arg(4);

void BM_FarClippedThinLines(benchmark::State& state) {
  // Every end point lies far outside the picture in one coordinate, so this times the handling of
  // huge coordinates more than the setting of pixels.
  DrawLines(state, 1, 0, 2000000000);
}
BENCHMARK(BM_FarClippedThinLines);

}  // namespace

BENCHMARK_MAIN();
