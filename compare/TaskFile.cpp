#include "TaskFile.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "Base64.h"
#include "InkMask.h"
#include "Language.h"
#include "PixelRuns.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr char kFormatName[] = "turtledraw-task";
constexpr int kLargestPen = 1000000;

std::string ColourText(TColor colour) {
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
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[at])));
    const auto digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) return std::nullopt;
    rgb = rgb << 4 | static_cast<TColor>(digit);
  }
  // TColor holds red in its low byte.
  return (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
}

Json TextsJson(const TaskTexts& texts) {
  return Json{{"cs", texts.Czech}, {"en", texts.English}};
}

// Ends the reading of a file that is a task file but not a whole one.
[[noreturn]] void Damaged(const std::string& name, const std::string& field) {
  throw ETaskFileError(Msg("{name} is a damaged task file: its \"{field}\" cannot be read")
                           .With("name", name)
                           .With("field", field));
}

template <typename Value>
Value Field(const Json& document, const char* field, const std::string& name) {
  try {
    return document.at(field).get<Value>();
  } catch (const Json::exception&) {
    Damaged(name, field);
  }
}

std::int64_t NumberField(const Json& document, const char* field, std::int64_t lowest,
                         std::int64_t highest, const std::string& name) {
  const Json& value = document.contains(field) ? document[field] : Json();
  if (!value.is_number_integer()) Damaged(name, field);
  const std::int64_t number = value.get<std::int64_t>();
  if (number < lowest || number > highest) Damaged(name, field);
  return number;
}

TaskTexts TextsField(const Json& document, const char* field, const std::string& name) {
  const Json texts = Field<Json>(document, field, name);
  if (!texts.is_object()) Damaged(name, field);
  return {Field<std::string>(texts, "cs", name), Field<std::string>(texts, "en", name)};
}

std::vector<unsigned char> RunsField(const Json& document, const char* field,
                                     const std::string& name) {
  const auto bytes = DecodeBase64(Field<std::string>(document, field, name));
  if (!bytes) Damaged(name, field);
  return *bytes;
}

// The target's colours: a list of them, and each inked pixel's index into it.
void WriteColours(const TBitmap& target, const InkMask& ink, Json& document) {
  const std::vector<TColor> colours = InkColours(target);
  std::vector<std::uint32_t> indices;
  for (int y = 0; y < target.Height(); ++y) {
    for (int x = 0; x < target.Width(); ++x) {
      if (!ink.At(x, y)) continue;
      const TColor colour = target.Pixel(x, y);
      indices.push_back(static_cast<std::uint32_t>(
          std::find(colours.begin(), colours.end(), colour) - colours.begin()));
    }
  }
  Json list = Json::array();
  for (TColor colour : colours) list.push_back(ColourText(colour));
  document["colours"] = list;
  document["ink_colours"] = EncodeBase64(EncodeColourRuns(indices));
}

void ReadColours(const Json& document, const InkMask& ink, TBitmap& target,
                 const std::string& name) {
  const Json list = Field<Json>(document, "colours", name);
  if (!list.is_array()) Damaged(name, "colours");
  std::vector<TColor> colours;
  for (const Json& entry : list) {
    const auto colour = entry.is_string() ? ColourOfText(entry.get<std::string>()) : std::nullopt;
    if (!colour) Damaged(name, "colours");
    colours.push_back(*colour);
  }
  std::size_t inked = 0;
  for (std::uint8_t pixel : ink.Ink) inked += pixel;
  const auto indices =
      DecodeColourRuns(RunsField(document, "ink_colours", name), inked, colours.size());
  if (!indices) Damaged(name, "ink_colours");
  std::size_t next = 0;
  for (int y = 0; y < target.Height(); ++y) {
    for (int x = 0; x < target.Width(); ++x) {
      if (ink.At(x, y)) target.SetPixel(x, y, colours[(*indices)[next++]]);
    }
  }
}

}  // namespace

ETaskFileError::ETaskFileError(::Message text)
    : Exception(Format(text, {})), text_(std::move(text)) {}

bool LooksLikeTaskFile(std::string_view bytes) {
  const auto first = bytes.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && bytes[first] == '{';
}

std::string WriteTaskFile(const Task& task) {
  const InkMask ink = InkOf(task.Target);
  Json document;
  document["format"] = kFormatName;
  document["version"] = kTaskFileVersion;
  document["title"] = TextsJson(task.Title);
  document["instruction"] = TextsJson(task.Instruction);
  document["move_limit"] = task.MoveLimit;
  document["tolerance"] = task.Settings.Tolerance;
  document["allowance"] = task.Settings.Allowance;
  document["colour_counts"] = task.Settings.ColourCounts;
  document["widest_pen"] = task.Settings.WidestPen;
  document["width"] = task.Target.Width();
  document["height"] = task.Target.Height();
  document["ink"] = EncodeBase64(EncodeInkRuns(ink));
  if (task.Settings.ColourCounts) WriteColours(task.Target, ink, document);
  return document.dump(2) + "\n";
}

Task ReadTaskFile(std::string_view text, const std::string& name) {
  const Json document = Json::parse(text, nullptr, false);
  if (!document.is_object() || !document.contains("format") || document["format"] != kFormatName) {
    throw ETaskFileError(Msg("{name} is not a task file").With("name", name));
  }
  const Json& version = document.contains("version") ? document["version"] : Json();
  if (!version.is_number_integer() || version.get<std::int64_t>() != kTaskFileVersion) {
    throw ETaskFileError(
        Msg("{name} is a task file of another version, which this turtle-render cannot read")
            .With("name", name));
  }
  Task task;
  task.Title = TextsField(document, "title", name);
  task.Instruction = TextsField(document, "instruction", name);
  task.MoveLimit =
      static_cast<std::int32_t>(NumberField(document, "move_limit", INT32_MIN, INT32_MAX, name));
  task.Settings.Tolerance =
      static_cast<int>(NumberField(document, "tolerance", 0, kLargestTolerance, name));
  const int width = static_cast<int>(
      NumberField(document, "width", TBitmap::kDefaultSize, TBitmap::kDefaultSize, name));
  const int height = static_cast<int>(
      NumberField(document, "height", TBitmap::kDefaultSize, TBitmap::kDefaultSize, name));
  task.Settings.Allowance =
      static_cast<int>(NumberField(document, "allowance", 0, kLargestAllowance, name));
  task.Settings.ColourCounts = Field<bool>(document, "colour_counts", name);
  task.Settings.WidestPen =
      static_cast<int>(NumberField(document, "widest_pen", 0, kLargestPen, name));
  const auto ink = DecodeInkRuns(RunsField(document, "ink", name), width, height);
  if (!ink) Damaged(name, "ink");
  task.Target = TBitmap(width, height);
  if (task.Settings.ColourCounts) {
    ReadColours(document, *ink, task.Target, name);
  } else {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (ink->At(x, y)) task.Target.SetPixel(x, y, clBlack);
      }
    }
  }
  return task;
}
