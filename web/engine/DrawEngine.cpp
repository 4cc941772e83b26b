// The drawing worker's entry points: runs a program on the page's picture, hands frames to the
// page while it draws, and gives the picture back as RGBA pixels and as the window's BMP.
#include <emscripten.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BmpFile.h"
#include "Exception.h"
#include "PageHost.h"
#include "ProgramFile.h"
#include "RecordedRun.h"
#include "RgbaBytes.h"
#include "RunContext.h"
#include "RunObserver.h"
#include "SourceMap.h"
#include "TurtleRun.h"

namespace {

constexpr const char* kSourceFile = "/prog.txt";
constexpr const char* kCommandFile = "/data.txt";

std::string& LastError() {
  static std::string error;
  return error;
}

std::vector<std::uint8_t>& Frame() {
  static std::vector<std::uint8_t> frame(4u * TBitmap::kDefaultSize * TBitmap::kDefaultSize);
  return frame;
}

std::vector<unsigned char>& Bmp() {
  static std::vector<unsigned char> bmp;
  return bmp;
}

// Where the turtle is after a run that stopped at a step's end, and where the word that runs
// next begins in the source.
struct StepPlace : RunObserver {
  SourceMap Map;
  TurtleState Turtle;
  bool Stopped = false;
  SourcePlace Next;
  std::uint64_t NextOffset = 0;

  void WordRead(std::uint64_t, const char*, bool) override {}
  void UnknownWord() override {}
  void Number(int, std::int32_t, bool) override {}
  void ComponentLimited(std::int32_t, std::int32_t) override {}
  void PassedOver(bool, bool) override {}
  void WordDone(const RunContext& run) override { Turtle = run.Turtle; }
  void StoppedBefore(Stop, std::int32_t, std::uint64_t offset) override {
    Stopped = true;
    NextOffset = offset;
    Next = Map.At(offset);
  }
};

StepPlace& Step() {
  static StepPlace step;
  return step;
}

}  // namespace

PageHost& ThePageHost() {
  static PageHost host;
  return host;
}

// Hands the page the frame just filled; the worker's script posts it.
EM_JS(void, turtle_show_frame, (), { Module["onFrame"](); });

extern "C" {

// Runs the program's bytes on the page's picture. movesPerSecond 0 runs at full speed;
// wordLimit -1 runs to the end, otherwise the run stops before that many words have been read
// and the step's place is kept. A whole run that is to be judged is recorded (record), so that
// a picture that does not match can be diagnosed; a step is not judged. Returns false with
// turtle_error() telling why.
EMSCRIPTEN_KEEPALIVE bool turtle_run(const std::uint8_t* source, std::size_t size,
                                     std::int32_t moveLimit, double movesPerSecond,
                                     std::int32_t wordLimit, bool record) {
  StepPlace& step = Step();
  step = {};
  RecordedRun& recorded = ThePageRun();
  recorded.Forget();
  TCanvas& canvas = ThePageHost().Canvas();
  try {
    WriteProgramFile(kSourceFile, source, size);
    ThePageHost().StartRun(moveLimit, movesPerSecond, wordLimit, [] { turtle_show_frame(); });
    TurtleRunWatch watch;
    if (wordLimit >= 0) {
      watch = {&step.Map, &step};
    } else if (record) {
      watch = recorded.Start({reinterpret_cast<const char*>(source), size}, canvas);
    }
    RunTurtleProgram(PageRunFiles(kSourceFile, kCommandFile), ThePageHost(), nullptr, watch);
    RecordedRun::Detach(canvas);
    return true;
  } catch (const Exception& error) {
    RecordedRun::Detach(canvas);
    recorded.Forget();
    LastError() = error.Message();
    return false;
  }
}

// Runs a short program with each kind of word, pen and stroke on a picture of its own, leaving
// the page's picture and pen as they are, recorded as a run in task mode is. A WebAssembly
// engine compiles each function at its first call; done while the page is still being set up,
// the first press draws at once.
EMSCRIPTEN_KEEPALIVE void turtle_warm_up() {
  constexpr char kProgram[] =
      "p(2) c(229, 34, 34) f(150) ri(90) l(45) if(3){f(20) ri(100)} p(1) f(30) l(10) f(40)))";
  PageHost host;
  RecordedRun recorded;
  try {
    WriteProgramFile(kSourceFile, reinterpret_cast<const std::uint8_t*>(kProgram),
                     sizeof kProgram - 1);
    host.StartRun(1000, 0, -1, {});
    const TurtleRunWatch watch = recorded.Start({kProgram, sizeof kProgram - 1}, host.Canvas());
    RunTurtleProgram(PageRunFiles(kSourceFile, kCommandFile), host, nullptr, watch);
  } catch (const Exception&) {
    // Nothing is lost: the first run then compiles what it calls.
  }
}

EMSCRIPTEN_KEEPALIVE const char* turtle_error() {
  return LastError().c_str();
}

// The picture as RGBA bytes, rows top first, as a canvas takes them.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* turtle_frame() {
  WriteRgba(ThePageHost().Bitmap(), Frame().data());
  return Frame().data();
}

// Where the page writes RGBA bytes for turtle_load_frame.
EMSCRIPTEN_KEEPALIVE std::uint8_t* turtle_frame_buffer() {
  return Frame().data();
}

// Takes the picture from the RGBA bytes in the frame buffer: the page's picture after a worker
// that was stopped.
EMSCRIPTEN_KEEPALIVE void turtle_load_frame() {
  ThePageRun().Forget();
  TBitmap& bitmap = ThePageHost().Bitmap();
  const std::uint8_t* in = Frame().data();
  for (int y = 0; y < bitmap.Height(); ++y) {
    TPixel* row = bitmap.Row(y);
    for (int x = 0; x < bitmap.Width(); ++x, in += 4) {
      row[x] = 0xFF000000u | TPixel{in[0]} << 16 | TPixel{in[1]} << 8 | in[2];
    }
  }
}

EMSCRIPTEN_KEEPALIVE int turtle_pen_width() {
  return ThePageHost().Canvas().Pen.Width();
}
EMSCRIPTEN_KEEPALIVE std::uint32_t turtle_pen_color() {
  return ThePageHost().Canvas().Pen.Color;
}
EMSCRIPTEN_KEEPALIVE void turtle_set_pen(int width, std::uint32_t color) {
  ThePageHost().Canvas().Pen.SetWidth(width);
  ThePageHost().Canvas().Pen.Color = color;
}

// The last run's forward moves with the pen down (a number, as a double for JavaScript).
EMSCRIPTEN_KEEPALIVE double turtle_pen_down_moves() {
  return static_cast<double>(ThePageHost().PenDownMoves());
}

EMSCRIPTEN_KEEPALIVE void turtle_clear() {
  ThePageRun().Forget();
  ThePageHost().Clear();
}

// The picture as the window saves it; turtle_bmp_size() tells its length.
EMSCRIPTEN_KEEPALIVE const unsigned char* turtle_bmp() {
  std::vector<unsigned char>& bmp = Bmp();
  bmp.clear();
  WriteBmp(ThePageHost().Bitmap(), [&bmp](std::span<const unsigned char> piece) {
    bmp.insert(bmp.end(), piece.begin(), piece.end());
    return true;
  });
  return bmp.data();
}
EMSCRIPTEN_KEEPALIVE std::size_t turtle_bmp_size() {
  return Bmp().size();
}

// After a run that stopped at a step's end: the turtle and the source place (line, column in
// bytes, both from 1) of the word that runs next; the line is 0 when the program had ended.
EMSCRIPTEN_KEEPALIVE std::int32_t turtle_step_x() {
  return Step().Turtle.OffsetX;
}
EMSCRIPTEN_KEEPALIVE std::int32_t turtle_step_y() {
  return Step().Turtle.OffsetY;
}
EMSCRIPTEN_KEEPALIVE std::int32_t turtle_step_heading() {
  return Step().Turtle.Heading;
}
EMSCRIPTEN_KEEPALIVE double turtle_step_line() {
  return Step().Stopped ? static_cast<double>(Step().Next.Line) : 0;
}
EMSCRIPTEN_KEEPALIVE double turtle_step_column() {
  return static_cast<double>(Step().Next.Column);
}

}  // extern "C"
