// The class view's entry points for a class's results, so that its downloads follow the same
// rules as turtle-render: the results table, Moodle's grading worksheet filled in, and the
// feedback's folders and page (the class itself is taken in by ClassIntakeEngine.cpp). Texts go
// in and out as JSON (UTF-8); files as bytes, read through turtle_class_output().
//
// turtle_class_results_csv(json) ← {"language": "cs",
//   "rows": [{"name", "number", "file", "verdict", "missing", "extra", "findings",
//             "diagnosis"}]}, the counts numbers or null; the CSV file is the output.
//
// turtle_class_fill_worksheet(bytes, size, json) ← {"name": "worksheet.csv",
//   "points": 10 or null (the row's "Maximum Grade"),
//   "now": {"year", "month", "day", "hour", "minute"} (the teacher's local time),
//   "columns": [IDENTIFIER, GRADE, MODIFIED, COMMENTS] or null (Moodle's English headers),
//   "grades": [{"name", "number", "matches", "comments"}]}
// → {"filled": true, "notes": [MESSAGE]} with the filled worksheet as the output, or
//   {"filled": false, "error": MESSAGE}; a MESSAGE is {"id", "arguments", "text": {"cs", "en"}}.
// turtle_class_worksheet_headers(bytes, size) → {"headers": [...]}, the worksheet's first row
//   as the filling reads it, for the teacher to name its columns from.
//
// turtle_class_feedback_folders(json) ← {"language": "cs",
//   "pupils": [{"name", "number", "folder"}]}
// → {"picture": "zpetna-vazba.png", "page": "zpetna-vazba.html", "folders": [...]}, a folder
//   for each pupil in order.
//
// turtle_class_feedback_page(json) ← {"language", "title", "verdict", "diagnosis", "note",
//   "picture", "picture_text", "findings_title", "findings": [...]} (texts worded by the page,
//   absent ones empty); the HTML page is the output.
//
// Each returns nullptr (or false) where its JSON cannot be read; turtle_class_error() tells why.
#include <emscripten.h>

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ClassResultError.h"
#include "CsvText.h"
#include "FeedbackLayout.h"
#include "FeedbackPage.h"
#include "GradingWorksheet.h"
#include "Language.h"
#include "MessageJson.h"
#include "ResultsTable.h"

using json = nlohmann::ordered_json;

namespace {

constexpr std::array<const char*, 2> kLanguages = {"cs", "en"};

struct ClassState {
  std::string Output;
  std::string Answer;
  std::string Error;
};

ClassState& State() {
  static ClassState state;
  return state;
}

json MessageJson(const Message& message) {
  json texts = json::object();
  for (const char* code : kLanguages) texts[code] = Format(message, LanguageNamed(code));
  return {{"id", message.Id}, {"arguments", MessageArgumentsJson(message)}, {"text", texts}};
}

// Bytes that are not UTF-8 (a name, a program's text) are replaced, not thrown.
const char* Answer(const json& answer) {
  State().Answer = answer.dump(-1, ' ', false, json::error_handler_t::replace);
  return State().Answer.c_str();
}

std::optional<std::uint64_t> CountIn(const json& value) {
  if (!value.is_number()) return std::nullopt;
  return value.get<std::uint64_t>();
}

std::string TextIn(const json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Runs an entry point's work, telling a JSON that cannot be read or an error of the core.
template <typename Work>
auto Guarded(Work work, decltype(work()) failed) {
  try {
    return work();
  } catch (const json::exception& error) {
    State().Error = error.what();
  } catch (const Exception& error) {
    State().Error = error.Message();
  }
  return failed;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE bool turtle_class_results_csv(const char* request) {
  return Guarded(
      [&] {
        const json asked = json::parse(request);
        std::vector<PupilResult> results;
        for (const json& row : asked.at("rows")) {
          results.push_back({TextIn(row, "name"), TextIn(row, "number"), TextIn(row, "file"),
                             TextIn(row, "verdict"), CountIn(row.value("missing", json())),
                             CountIn(row.value("extra", json())),
                             CountIn(row.value("findings", json())), TextIn(row, "diagnosis")});
        }
        State().Output = ResultsCsv(results, LanguageNamed(TextIn(asked, "language")));
        return true;
      },
      false);
}

EMSCRIPTEN_KEEPALIVE const char* turtle_class_fill_worksheet(const std::uint8_t* bytes,
                                                             std::size_t size,
                                                             const char* request) {
  return Guarded(
      [&]() -> const char* {
        const json asked = json::parse(request);
        WorksheetFilling filling;
        filling.Name = TextIn(asked, "name");
        filling.Naming = ColumnNaming::Page;
        if (const auto points = asked.find("points"); points != asked.end() && !points->is_null())
          filling.Points = points->get<double>();
        const json& now = asked.at("now");
        filling.Now = {now.at("year").get<int>(), now.at("month").get<int>(),
                       now.at("day").get<int>(), now.at("hour").get<int>(),
                       now.at("minute").get<int>()};
        if (const auto columns = asked.find("columns");
            columns != asked.end() && !columns->is_null())
          filling.Columns = {columns->at(0).get<std::string>(), columns->at(1).get<std::string>(),
                             columns->at(2).get<std::string>(), columns->at(3).get<std::string>(),
                             true};
        for (const json& grade : asked.at("grades")) {
          filling.Grades.push_back({TextIn(grade, "name"), TextIn(grade, "number"),
                                    grade.value("matches", false), TextIn(grade, "comments")});
        }
        try {
          FilledWorksheet filled =
              FillWorksheet(std::string_view(reinterpret_cast<const char*>(bytes), size), filling);
          State().Output = std::move(filled.Csv);
          json notes = json::array();
          for (const Message& note : filled.Notes) notes.push_back(MessageJson(note));
          return Answer({{"filled", true}, {"notes", std::move(notes)}});
        } catch (const EClassResultError& error) {
          return Answer({{"filled", false}, {"error", MessageJson(error.Text())}});
        }
      },
      nullptr);
}

EMSCRIPTEN_KEEPALIVE const char* turtle_class_worksheet_headers(const std::uint8_t* bytes,
                                                                std::size_t size) {
  return Guarded(
      [&]() -> const char* {
        const CsvTable table =
            ReadCsv(std::string_view(reinterpret_cast<const char*>(bytes), size), ',');
        json headers = json::array();
        if (!table.Rows.empty()) {
          for (const CsvField& field : table.Rows.front().Fields) headers.push_back(field.Value);
        }
        return Answer({{"headers", std::move(headers)}});
      },
      nullptr);
}

EMSCRIPTEN_KEEPALIVE const char* turtle_class_feedback_folders(const char* request) {
  return Guarded(
      [&]() -> const char* {
        const json asked = json::parse(request);
        std::vector<FeedbackPupil> pupils;
        for (const json& pupil : asked.at("pupils"))
          pupils.push_back(
              {TextIn(pupil, "name"), TextIn(pupil, "number"), TextIn(pupil, "folder")});
        const FeedbackFileNames files = FeedbackFilesIn(TextIn(asked, "language"));
        return Answer({{"picture", files.Picture},
                       {"page", files.Page},
                       {"folders", FeedbackFolders(pupils)}});
      },
      nullptr);
}

EMSCRIPTEN_KEEPALIVE bool turtle_class_feedback_page(const char* request) {
  return Guarded(
      [&] {
        const json asked = json::parse(request);
        FeedbackPageText text{TextIn(asked, "language"),
                              TextIn(asked, "title"),
                              TextIn(asked, "verdict"),
                              TextIn(asked, "diagnosis"),
                              TextIn(asked, "note"),
                              TextIn(asked, "picture"),
                              TextIn(asked, "picture_text"),
                              TextIn(asked, "findings_title"),
                              {}};
        if (const auto findings = asked.find("findings"); findings != asked.end()) {
          for (const json& finding : *findings)
            if (finding.is_string()) text.Findings.push_back(finding.get<std::string>());
        }
        State().Output = FeedbackPage(text);
        return true;
      },
      false);
}

// The file that the last entry point made: its bytes and their count.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* turtle_class_output() {
  return reinterpret_cast<const std::uint8_t*>(State().Output.data());
}

EMSCRIPTEN_KEEPALIVE double turtle_class_output_size() {
  return static_cast<double>(State().Output.size());
}

EMSCRIPTEN_KEEPALIVE const char* turtle_class_error() {
  return State().Error.c_str();
}

}  // extern "C"
