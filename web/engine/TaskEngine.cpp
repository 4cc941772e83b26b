// The drawing worker's entry points for tasks: a task file read and kept, the page's picture or a
// program drawn alone judged against it (the difference as an overlay, the part of the picture
// where most of it is, and for a picture that does not match, the diagnosis of the run that drew
// it), the task's id, hints and solution for the page to show, and a task made from a program, as
// turtle-render --make-task makes it.
#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Diagnosis.h"
#include "DiagnosisJson.h"
#include "DifferencePicture.h"
#include "Exception.h"
#include "InkMask.h"
#include "Language.h"
#include "PageHost.h"
#include "PictureComparison.h"
#include "ProgramFile.h"
#include "RecordedRun.h"
#include "RgbaBytes.h"
#include "TaskFile.h"
#include "TurtleRun.h"
#include "WidestPen.h"

namespace {

constexpr const char* kSourceFile = "/task-prog.txt";
constexpr const char* kCommandFile = "/task-data.txt";
constexpr std::uint8_t kOpaque = 0xFF;

// The open task, and its target made ready for many pictures.
struct OpenTask {
  Task Content;
  std::unique_ptr<ComparisonTarget> Target;
};

std::optional<OpenTask>& Open() {
  static std::optional<OpenTask> open;
  return open;
}

std::string& LastError() {
  static std::string error;
  return error;
}

// The last judgement: its counts, the 3 x 3 cell with most of the difference (-1: none), its
// diagnosis as JSON ("null" for none) and its pictures as RGBA bytes.
struct Judgement {
  PictureDifference Difference;
  int Cell = -1;
  std::string Diagnosis = "null";
  std::vector<std::uint8_t> Overlay;
  std::vector<std::uint8_t> Picture;
};

Judgement& Last() {
  static Judgement judgement;
  return judgement;
}

std::vector<std::uint8_t>& TargetPixels() {
  static std::vector<std::uint8_t> pixels;
  return pixels;
}

std::string& MadeFile() {
  static std::string file;
  return file;
}

// Whether the last task to be made was refused for a picture without ink.
bool& MadeBlank() {
  static bool blank = false;
  return blank;
}

void PutColour(std::uint8_t* out, TColor colour, std::uint8_t alpha) {
  out[0] = colour & 0xFF;
  out[1] = (colour >> 8) & 0xFF;
  out[2] = (colour >> 16) & 0xFF;
  out[3] = alpha;
}

std::vector<std::uint8_t> Rgba(const TBitmap& picture) {
  std::vector<std::uint8_t> rgba(4u * picture.Width() * picture.Height());
  WriteRgba(picture, rgba.data());
  return rgba;
}

// The target's ink in its colours; white is left transparent, so the page can lay it faintly
// over the picture.
std::vector<std::uint8_t> InkOnly(const TBitmap& picture) {
  std::vector<std::uint8_t> rgba(4u * picture.Width() * picture.Height(), 0);
  std::uint8_t* out = rgba.data();
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x, out += 4) {
      const TColor colour = picture.Pixel(x, y);
      if (colour != clWhite) PutColour(out, colour, kOpaque);
    }
  }
  return rgba;
}

// The difference in the colours DifferencePicture draws it in; elsewhere transparent.
std::vector<std::uint8_t> Overlay(const PictureDifference& difference, int height) {
  std::vector<std::uint8_t> rgba(4u * difference.Width * height, 0);
  std::uint8_t* out = rgba.data();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < difference.Width; ++x, out += 4) {
      if (const auto colour = DifferenceColour(difference, x, y)) PutColour(out, *colour, kOpaque);
    }
  }
  return rgba;
}

// Runs the program on a picture of its own, from white with the pen as Clear leaves it.
void DrawAlone(PageHost& host, const std::uint8_t* source, std::size_t size, std::int32_t moveLimit,
               const TurtleRunWatch& watch = {}) {
  WriteProgramFile(kSourceFile, source, size);
  host.StartRun(moveLimit, 0, -1, {});
  RunTurtleProgram(PageRunFiles(kSourceFile, kCommandFile), host, nullptr, watch);
}

// A changed program drawn alone with the task's move limit, for a diagnosis to try its hint.
std::optional<TBitmap> Redraw(std::string_view source) {
  try {
    PageHost host;
    DrawAlone(host, reinterpret_cast<const std::uint8_t*>(source.data()), source.size(),
              Open()->Content.MoveLimit);
    return host.Bitmap();
  } catch (const Exception&) {
    return std::nullopt;
  }
}

// What is wrong with a picture that does not match, when the run that drew it was recorded.
std::string DiagnosisOf(const TBitmap& picture, const PictureDifference& difference,
                        const RecordedRun& run) {
  if (difference.Matches || !run.Recorded()) return "null";
  const DiagnosedRun diagnosed{run.Source(), run.Recording(), picture, Redraw};
  return DiagnosisJson(Diagnose(Open()->Content, *Open()->Target, difference, diagnosed));
}

// The page's own picture gets the difference to lay over it; a program drawn alone gets its
// picture with the difference drawn in, which is all the class view shows of it.
void Judge(const TBitmap& picture, bool drawnAlone, const RecordedRun& run) {
  Judgement& last = Last();
  last.Difference = Open()->Target->Compare(picture);
  last.Cell = CellOfMost(last.Difference, picture.Height());
  last.Diagnosis = DiagnosisOf(picture, last.Difference, run);
  last.Overlay.clear();
  last.Picture.clear();
  if (drawnAlone) {
    last.Picture = Rgba(DifferencePicture(picture, last.Difference));
  } else {
    last.Overlay = Overlay(last.Difference, picture.Height());
  }
}

// count texts, each ended by a NUL.
std::vector<std::string> SplitTexts(const char* texts, std::size_t count) {
  std::vector<std::string> split(count);
  for (std::string& text : split) {
    text = texts;
    texts += text.size() + 1;
  }
  return split;
}

}  // namespace

extern "C" {

// Reads a task file and keeps it as the open task. Returns false with turtle_task_error() telling
// why, of the file by its name, in the language of the code ("cs", "en"); the task open before
// stays open.
EMSCRIPTEN_KEEPALIVE bool turtle_task_read(const std::uint8_t* bytes, std::size_t size,
                                           const char* name, const char* language) {
  try {
    OpenTask open;
    open.Content = ReadTaskFile(std::string_view(reinterpret_cast<const char*>(bytes), size), name);
    if (open.Content.Target.Width() != TBitmap::kDefaultSize ||
        open.Content.Target.Height() != TBitmap::kDefaultSize) {
      throw ETaskFileError(Msg("the target {name} is {width} x {height} pixels, not 700 x 700")
                               .With("name", name)
                               .With("width", open.Content.Target.Width())
                               .With("height", open.Content.Target.Height()));
    }
    Open() = std::move(open);
    // The target is kept at its place in the optional, which the comparison refers to.
    Open()->Target =
        std::make_unique<ComparisonTarget>(Open()->Content.Target, Open()->Content.Settings);
    TargetPixels() = InkOnly(Open()->Content.Target);
    return true;
  } catch (const ETaskFileError& error) {
    LastError() = Format(error.Text(), LanguageNamed(language));
  } catch (const Exception& error) {
    LastError() = error.Message();
  }
  return false;
}

EMSCRIPTEN_KEEPALIVE const char* turtle_task_error() {
  return LastError().c_str();
}

// The open task's move limit (a number, as a double for JavaScript).
EMSCRIPTEN_KEEPALIVE double turtle_task_move_limit() {
  return Open() ? Open()->Content.MoveLimit : 0;
}

// The open task's texts, by number: 0 its title in Czech, 1 in English, 2 its instruction in
// Czech, 3 in English; "" when no task is open.
EMSCRIPTEN_KEEPALIVE const char* turtle_task_text(int which) {
  if (!Open()) return "";
  const Task& task = Open()->Content;
  const std::array<const std::string*, 4> texts = {
      &task.Title.Czech, &task.Title.English, &task.Instruction.Czech, &task.Instruction.English};
  return which >= 0 && which < 4 ? texts[which]->c_str() : "";
}

// The open task's id; "" where it has none.
EMSCRIPTEN_KEEPALIVE const char* turtle_task_id() {
  return Open() ? Open()->Content.Id.c_str() : "";
}

EMSCRIPTEN_KEEPALIVE int turtle_task_hint_count() {
  return Open() ? static_cast<int>(Open()->Content.Hints.size()) : 0;
}

// The open task's hint by its number from 0, in Czech or in English.
EMSCRIPTEN_KEEPALIVE const char* turtle_task_hint(int which, bool czech) {
  if (!Open() || which < 0 || which >= turtle_task_hint_count()) return "";
  const TaskTexts& hint = Open()->Content.Hints[which];
  return (czech ? hint.Czech : hint.English).c_str();
}

// The open task's solution, its programs in the order they draw; none where the page is never
// to show it, as when the task does not say after how many attempts.
EMSCRIPTEN_KEEPALIVE int turtle_task_solution_count() {
  return Open() && Open()->Content.SolutionAfter ? static_cast<int>(Open()->Content.Solution.size())
                                                 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* turtle_task_solution(int which) {
  if (which < 0 || which >= turtle_task_solution_count()) return "";
  return Open()->Content.Solution[which].c_str();
}

// The solution the open task holds, whether or not the page is ever to show it: the teacher's
// copy of the worksheet prints it, as turtle-render --worksheet --with-solutions does.
EMSCRIPTEN_KEEPALIVE int turtle_task_held_solution_count() {
  return Open() ? static_cast<int>(Open()->Content.Solution.size()) : 0;
}

EMSCRIPTEN_KEEPALIVE const char* turtle_task_held_solution(int which) {
  if (which < 0 || which >= turtle_task_held_solution_count()) return "";
  return Open()->Content.Solution[which].c_str();
}

// After how many attempts that did not match the solution may be shown; -1: never.
EMSCRIPTEN_KEEPALIVE int turtle_task_solution_after() {
  return turtle_task_solution_count() > 0 ? *Open()->Content.SolutionAfter : -1;
}

EMSCRIPTEN_KEEPALIVE bool turtle_task_colour_counts() {
  return Open() && Open()->Content.Settings.ColourCounts;
}

// The open task's target as RGBA bytes, white left transparent.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* turtle_task_target() {
  return TargetPixels().data();
}

// Judges the page's picture against the open task, and diagnoses it when the run that drew it
// was recorded; false when no task is open or the diagnosis failed, with turtle_task_error()
// telling why.
EMSCRIPTEN_KEEPALIVE bool turtle_task_judge() {
  if (!Open()) {
    LastError() = "no task is open";
    return false;
  }
  try {
    Judge(ThePageHost().Bitmap(), false, ThePageRun());
    return true;
  } catch (const Exception& error) {
    LastError() = error.Message();
    return false;
  }
}

// Draws the program alone with the open task's move limit, leaving the page's picture as it
// is, and judges its picture; turtle_judge_picture() then gives that picture with the difference
// drawn over it. False with turtle_task_error() telling why when it could not be drawn or no
// task is open.
EMSCRIPTEN_KEEPALIVE bool turtle_task_judge_program(const std::uint8_t* source, std::size_t size) {
  if (!Open()) {
    LastError() = "no task is open";
    return false;
  }
  try {
    PageHost host;
    RecordedRun run;
    const TurtleRunWatch watch =
        run.Start({reinterpret_cast<const char*>(source), size}, host.Canvas());
    DrawAlone(host, source, size, Open()->Content.MoveLimit, watch);
    RecordedRun::Detach(host.Canvas());
    Judge(host.Bitmap(), true, run);
    return true;
  } catch (const Exception& error) {
    LastError() = error.Message();
    return false;
  }
}

EMSCRIPTEN_KEEPALIVE bool turtle_judge_matches() {
  return Last().Difference.Matches;
}
EMSCRIPTEN_KEEPALIVE double turtle_judge_missing() {
  return static_cast<double>(Last().Difference.Missing);
}
EMSCRIPTEN_KEEPALIVE double turtle_judge_extra() {
  return static_cast<double>(Last().Difference.Extra);
}
// 0 to 8, row by row from the top left; -1 when nothing differs.
EMSCRIPTEN_KEEPALIVE int turtle_judge_cell() {
  return Last().Cell;
}
// What is wrong with the picture, as DiagnosisJson writes it; "null" for a picture that matches
// or that no recorded run drew.
EMSCRIPTEN_KEEPALIVE const char* turtle_judge_diagnosis() {
  return Last().Diagnosis.c_str();
}
// After turtle_task_judge: the difference as RGBA bytes, missing blue, extra orange, elsewhere
// transparent.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* turtle_judge_overlay() {
  return Last().Overlay.data();
}
// After turtle_task_judge_program: the program's picture with the difference drawn over it.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* turtle_judge_picture() {
  return Last().Picture.data();
}

// Draws the program alone, as --make-task does, and writes its picture as a task file with the
// texts (each ended by a NUL: title in Czech, in English, instruction in Czech, in English, then
// hintCount hints, each serving both languages). With solutionAfter 0 or more the program goes
// in as the solution, to be shown after that many attempts; -1 leaves it out. Returns the file's
// text, or nullptr with turtle_task_error() telling why, or with turtle_task_made_blank() true
// when the program draws nothing, which makes no task.
EMSCRIPTEN_KEEPALIVE const char* turtle_task_make(const std::uint8_t* source, std::size_t size,
                                                  std::int32_t moveLimit, bool colourCounts,
                                                  const char* texts, int hintCount,
                                                  int solutionAfter) {
  MadeBlank() = false;
  try {
    PageHost host;
    int widestPen = 0;
    RecordWidestPen(host.Canvas(), widestPen);
    DrawAlone(host, source, size, moveLimit);
    if (InkColours(host.Bitmap()).empty()) {
      MadeBlank() = true;
      return nullptr;
    }
    const std::size_t hints = std::clamp<std::size_t>(hintCount, 0, kMostHints);
    const std::vector<std::string> split = SplitTexts(texts, 4 + hints);
    Task task;
    task.Title = {split[0], split[1]};
    task.Instruction = {split[2], split[3]};
    for (std::size_t hint = 0; hint < hints; ++hint) {
      task.Hints.push_back({split[4 + hint], split[4 + hint]});
    }
    if (solutionAfter >= 0) {
      if (size > kLongestSolution) {
        throw ETaskFileError(
            Msg("the programs are too long to go into a task file as its solution "
                "(at most 1 MiB together)"));
      }
      task.Solution = {std::string(reinterpret_cast<const char*>(source), size)};
      task.SolutionAfter = std::min(solutionAfter, kLatestSolution);
    }
    task.Target = host.Bitmap();
    task.MoveLimit = moveLimit;
    task.Settings.ColourCounts = colourCounts;
    task.Settings.WidestPen = widestPen;
    MadeFile() = WriteTaskFile(task);
    return MadeFile().c_str();
  } catch (const Exception& error) {
    LastError() = error.Message();
    return nullptr;
  }
}

EMSCRIPTEN_KEEPALIVE bool turtle_task_made_blank() {
  return MadeBlank();
}

}  // extern "C"
