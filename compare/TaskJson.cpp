/*
 * Converts a task to a JSON object and back, checking each field as it is read. The target picture
 * travels as runs of ink in Base64 and, where colours count, as a list of colours with an index
 * for each inked pixel. Writer and reader walk the pixels row by row in the same order, since an
 * index carries no position of its own. A field that fails its check throws ETaskFieldError with
 * its key, and the caller decides what to tell the user. The format and version are checked before
 * the other fields.
 */
#include "TaskJson.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "Base64.h"
#include "InkMask.h"
#include "PixelRuns.h"
#include "TaskFile.h"

namespace {

constexpr char kFormatName[] = "turtledraw-task";
constexpr int kLargestPen = 1000000;

std::string ColourText(TColor colour) {
  // Room for "#", six digits and the closing zero.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour & 0xFF, colour >> 8 & 0xFF,
                colour >> 16 & 0xFF);
  return text;
}

// "#rrggbb" exactly: six hexadecimal digits.
std::optional<TColor> ColourOfText(const std::string& text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  TColor rgb = 0;
  for (std::size_t at = 1; at < 7; ++at) {
    // The cast keeps a negative char from reaching tolower, where it would be undefined.
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[at])));
    const auto digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) return std::nullopt;
    // Red ends up highest here: "#ff8000" gives 0xFF8000, which the return turns into 0x0080FF.
    rgb = rgb << 4 | static_cast<TColor>(digit);
  }
  // TColor holds red in its low byte.
  return (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
}

template <typename Value>
Value Field(const TaskJson& document, const char* field) {
  try {
    // at() throws where the key is missing and get() where the type is wrong; both end as the same
    // field error.
    return document.at(field).get<Value>();
  } catch (const TaskJson::exception&) {
    throw ETaskFieldError(field);
  }
}

std::int64_t NumberField(const TaskJson& document, const char* field, std::int64_t lowest,
                         std::int64_t highest) {
  // A missing key stands in as null, which the integer test refuses. The const [] must not be
  // asked for a key that is not there.
  const TaskJson& value = document.contains(field) ? document[field] : TaskJson();
  // A number written as 12.0 is a float to the parser and is refused too.
  if (!value.is_number_integer()) throw ETaskFieldError(field);
  const std::int64_t number = value.get<std::int64_t>();
  if (number < lowest || number > highest) throw ETaskFieldError(field);
  return number;
}

std::vector<unsigned char> RunsField(const TaskJson& document, const char* field) {
  const auto bytes = DecodeBase64(Field<std::string>(document, field));
  if (!bytes) throw ETaskFieldError(field);
  return *bytes;
}

// The target's colours: a list of them, and each inked pixel's index into it.
void WriteColours(const TBitmap& target, const InkMask& ink, TaskJson& document) {
  // The list must hold the colour of each inked pixel, for find below gives the list's size as the
  // index where it does not.
  const std::vector<TColor> colours = InkColours(target);
  std::vector<std::uint32_t> indices;
  for (int y = 0; y < target.Height(); ++y) {
    for (int x = 0; x < target.Width(); ++x) {
      if (!ink.At(x, y)) continue;
      const TColor colour = target.Pixel(x, y);
      // With the colours red and blue in that order, a blue pixel is written as 1.
      indices.push_back(static_cast<std::uint32_t>(
          std::find(colours.begin(), colours.end(), colour) - colours.begin()));
    }
  }
  TaskJson list = TaskJson::array();
  for (TColor colour : colours) list.push_back(ColourText(colour));
  document["colours"] = list;
  document["ink_colours"] = EncodeBase64(EncodeColourRuns(indices));
}

void ReadColours(const TaskJson& document, const InkMask& ink, TBitmap& target) {
  const TaskJson list = Field<TaskJson>(document, "colours");
  if (!list.is_array()) throw ETaskFieldError("colours");
  std::vector<TColor> colours;
  for (const TaskJson& entry : list) {
    const auto colour = entry.is_string() ? ColourOfText(entry.get<std::string>()) : std::nullopt;
    if (!colour) throw ETaskFieldError("colours");
    colours.push_back(*colour);
  }
  std::size_t inked = 0;
  // The ink bytes are added up as a count, which holds as long as an inked pixel is stored as 1.
  for (std::uint8_t pixel : ink.Ink) inked += pixel;
  // The decoder is told how many indices to expect and how many colours there are, because the
  // loop below uses both without checking again.
  const auto indices = DecodeColourRuns(RunsField(document, "ink_colours"), inked, colours.size());
  if (!indices) throw ETaskFieldError("ink_colours");
  std::size_t next = 0;
  for (int y = 0; y < target.Height(); ++y) {
    for (int x = 0; x < target.Width(); ++x) {
      // next moves on at inked pixels alone, in step with the order in which WriteColours stored
      // them.
      if (ink.At(x, y)) target.SetPixel(x, y, colours[(*indices)[next++]]);
    }
  }
}

// An object's strings "cs" and "en"; where it is no such object, field cannot be read.
TaskTexts TextsOf(const TaskJson& texts, const char* field) {
  const auto text = [&texts, field](const char* language) {
    // The tests run in this order so that [] is reached only for a key that exists.
    if (!texts.is_object() || !texts.contains(language) || !texts[language].is_string()) {
      throw ETaskFieldError(field);
    }
    return texts[language].get<std::string>();
  };
  return {text("cs"), text("en")};
}

// The keys a task of version 1 may lack: a file written before they were added reads as then.
void ReadOptionalFields(const TaskJson& document, Task& task) {
  if (document.contains("id")) {
    task.Id = Field<std::string>(document, "id");
    // An empty id is refused as well: a task without one leaves the key out.
    if (!IsTaskId(task.Id)) throw ETaskFieldError("id");
  }
  if (document.contains("hints")) {
    const TaskJson& hints = document["hints"];
    // The count is checked before a text is read; an empty list passes.
    if (!hints.is_array() || hints.size() > kMostHints) throw ETaskFieldError("hints");
    for (const TaskJson& hint : hints) task.Hints.push_back(TextsOf(hint, "hints"));
  }
  if (document.contains("solution")) {
    const TaskJson& solution = document["solution"];
    // Unlike the hints, an empty list is refused here, and JsonOfTask leaves the key out instead
    // of writing one.
    if (!solution.is_array() || solution.empty()) throw ETaskFieldError("solution");
    std::size_t length = 0;
    for (const TaskJson& program : solution) {
      if (!program.is_string()) throw ETaskFieldError("solution");
      task.Solution.push_back(program.get<std::string>());
      // The limit is on the sum in bytes: two programs of 600000 bytes each make 1200000, over the
      // 1048576 allowed.
      length += task.Solution.back().size();
    }
    if (length > kLongestSolution) throw ETaskFieldError("solution");
  }
  // Must follow the reading of the solution, whose presence it tests.
  if (document.contains("solution_after")) {
    // A count of attempts for a solution that is not there is a file made wrong.
    if (task.Solution.empty()) throw ETaskFieldError("solution_after");
    task.SolutionAfter =
        static_cast<int>(NumberField(document, "solution_after", 0, kLatestSolution));
  }
}

}  // namespace

ETaskFieldError::ETaskFieldError(std::string field)
    : Exception("the task's \"" + field + "\" cannot be read"), field_(std::move(field)) {}

TaskJson JsonOfTexts(const TaskTexts& texts) {
  return TaskJson{{"cs", texts.Czech}, {"en", texts.English}};
}

TaskTexts TextsOfJson(const TaskJson& document, const char* field) {
  // A missing key is passed on as null, so TextsOf refuses it under the name of this field.
  return TextsOf(document.contains(field) ? document[field] : TaskJson(), field);
}

TaskJson JsonOfTask(const Task& task) {
  // Found once and used for both the ink and the colours, so that the two agree on which pixels
  // count.
  const InkMask ink = InkOf(task.Target);
  // An ordered object keeps its keys as they are added, so the order below is the order in the
  // file.
  TaskJson document;
  document["format"] = kFormatName;
  document["version"] = kTaskFileVersion;
  if (!task.Id.empty()) document["id"] = task.Id;
  document["title"] = JsonOfTexts(task.Title);
  document["instruction"] = JsonOfTexts(task.Instruction);
  if (!task.Hints.empty()) {
    // The reference is used only until the next key is added, which may move the object's values
    // in memory.
    TaskJson& hints = document["hints"] = TaskJson::array();
    for (const TaskTexts& hint : task.Hints) hints.push_back(JsonOfTexts(hint));
  }
  if (!task.Solution.empty()) {
    document["solution"] = task.Solution;
    // Written only beside a solution, since the reader refuses a count without one.
    if (task.SolutionAfter) document["solution_after"] = *task.SolutionAfter;
  }
  document["move_limit"] = task.MoveLimit;
  document["tolerance"] = task.Settings.Tolerance;
  document["allowance"] = task.Settings.Allowance;
  document["colour_counts"] = task.Settings.ColourCounts;
  document["widest_pen"] = task.Settings.WidestPen;
  document["width"] = task.Target.Width();
  document["height"] = task.Target.Height();
  document["ink"] = EncodeBase64(EncodeInkRuns(ink));
  // Without colours the reader paints the ink black and does not look for these two keys.
  if (task.Settings.ColourCounts) WriteColours(task.Target, ink, document);
  return document;
}

Task TaskOfJson(const TaskJson& document) {
  if (!document.is_object() || !document.contains("format") || document["format"] != kFormatName) {
    throw ETaskFieldError("format");
  }
  const TaskJson& version = document.contains("version") ? document["version"] : TaskJson();
  // Checked before the remaining fields, so that a file of another version is reported as such and
  // not as damaged.
  if (!version.is_number_integer() || version.get<std::int64_t>() != kTaskFileVersion) {
    throw ETaskFieldError("version");
  }
  Task task;
  task.Title = TextsOfJson(document, "title");
  task.Instruction = TextsOfJson(document, "instruction");
  ReadOptionalFields(document, task);
  // The bounds are those of the type, so the cast loses nothing.
  task.MoveLimit =
      static_cast<std::int32_t>(NumberField(document, "move_limit", INT32_MIN, INT32_MAX));
  task.Settings.Tolerance =
      static_cast<int>(NumberField(document, "tolerance", 0, kLargestTolerance));
  // Lowest and highest are the same, so just the one size is accepted; the key is still required.
  const int width = static_cast<int>(
      NumberField(document, "width", TBitmap::kDefaultSize, TBitmap::kDefaultSize));
  const int height = static_cast<int>(
      NumberField(document, "height", TBitmap::kDefaultSize, TBitmap::kDefaultSize));
  task.Settings.Allowance =
      static_cast<int>(NumberField(document, "allowance", 0, kLargestAllowance));
  task.Settings.ColourCounts = Field<bool>(document, "colour_counts");
  task.Settings.WidestPen = static_cast<int>(NumberField(document, "widest_pen", 0, kLargestPen));
  // Needs the width and height read above. Bad Base64 and bad runs both end as an error in "ink".
  const auto ink = DecodeInkRuns(RunsField(document, "ink"), width, height);
  if (!ink) throw ETaskFieldError("ink");
  task.Target = TBitmap(width, height);
  if (task.Settings.ColourCounts) {
    ReadColours(document, *ink, task.Target);
  } else {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (ink->At(x, y)) task.Target.SetPixel(x, y, clBlack);
      }
    }
  }
  return task;
}

std::string TaskJsonText(const TaskJson& document) {
  try {
    return document.dump(2) + "\n";
  } catch (const TaskJson::type_error&) {
    // nlohmann's writer refuses a string that is not UTF-8.
    throw ETaskFileError(
        Msg("a task's texts and programs must be UTF-8 text: save the programs as UTF-8"));
  }
}
