/*
 * Reports the verdicts of a comparison in two forms behind one interface. The text form prints
 * each source as soon as it is told; the JSON form gathers everything in one document and prints
 * it only in Finish, so without that call nothing comes out. Both take their verdict sentence from
 * VerdictMessage. Each keeps its own copy of the language but only borrows the output stream,
 * which must stay open until the last call.
 */
#include "CompareReport.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "FindingLines.h"
#include "MessageJson.h"

namespace {

// The verdict's line, then the diagnosis as the check's notes: FILE:LINE:COLUMN: note: ... with
// the source line, its caret and the hint, or FILE: note: ... for a kind with no place; then the
// diagnosis's own note, at the turn it speaks of where there is one.
class TextCompareReport : public CompareReport {
 public:
  TextCompareReport(std::FILE* out, const Language& language) : out_(out), language_(language) {}

  void Compared(const SourceName& source, const PictureDifference& difference,
                const std::optional<Diagnosis>& diagnosis, const SourceLineLookup& lines) override {
    const std::string& name = source.Shown;
    std::string text = Format(VerdictMessage(name, difference), language_) + "\n";
    if (diagnosis) {
      text += ToldAtPlace(name, *diagnosis, lines);
      if (diagnosis->Note) {
        // Where the drawing leaves the target, the note speaks of the turn before it.
        const bool atTurn = diagnosis->Turn.has_value();
        // With a turn, the note stands there and shows that source line. Without one it names the
        // diagnosis's place but gets an empty lookup, so the line already shown is not printed
        // twice.
        text += Told(name, atTurn ? diagnosis->Turn : diagnosis->Place, *diagnosis->Note,
                     std::nullopt, atTurn ? lines : SourceLineLookup());
      }
    }
    std::fputs(text.c_str(), out_);
  }
  // Standard error has said it already, in the window's wording.
  void Failed(const SourceName&, const std::string&) override {}
  void Listed(const SourceName&, const std::string& message) override {
    std::fputs((message + "\n").c_str(), out_);
  }
  void Table(const LessonTable& table) override {
    std::fputs(("\n" + LessonTableText(table, language_)).c_str(), out_);
  }

 private:
  // A hint is what to write in the place of the command under the caret; one that goes before
  // the command (a turn to begin with, a colour) is shown with the command after it, at a caret
  // where it goes in.
  std::string ToldAtPlace(const std::string& name, const Diagnosis& diagnosis,
                          const SourceLineLookup& lines) const {
    // An edit whose Begin equals its End replaces nothing and so is an insertion. The search also
    // requires a place and a hint, so once an edit is found both can be dereferenced below.
    const auto inserted =
        std::find_if(diagnosis.Edits.begin(), diagnosis.Edits.end(), [&](const SourceEdit& edit) {
          return edit.Begin == edit.End && diagnosis.Place && diagnosis.Hint &&
                 edit.Place.Line == diagnosis.Place->Line &&
                 edit.Place.Column == diagnosis.Place->Column;
        });
    // An empty lookup leaves no command to show after the hint, so the plain form serves here too.
    if (inserted == diagnosis.Edits.end() || !lines) {
      return Told(name, diagnosis.Place, diagnosis.Text, diagnosis.Hint, lines);
    }
    const FindingPlace& place = *diagnosis.Place;
    const std::string line = lines(place.Line).value_or("");
    // Columns count from 1 and EndColumn is included: columns 5 to 11 give substr(4, 7). The test
    // before it keeps substr from throwing where the line is shorter than the column, or empty
    // because it could not be read back.
    const std::string command =
        place.Column <= line.size()
            ? line.substr(place.Column - 1, place.EndColumn - place.Column + 1)
            : "";
    // The end column is set to the start, so the caret marks the one point of insertion. A hint of
    // "left 90" before "forward 100" is shown as "left 90 forward 100".
    return Told(name, FindingPlace{place.Line, place.Column, place.Column}, diagnosis.Text,
                *diagnosis.Hint + " " + command, lines);
  }

  // The heading is always there; the source line with its caret follows only if there are a place,
  // a lookup and a line that the lookup can give.
  std::string Told(const std::string& name, const std::optional<FindingPlace>& place,
                   const Message& message, const std::optional<std::string>& hint,
                   const SourceLineLookup& lines) const {
    std::string text =
        FindingHeading(name, place, FindingLevel::Note, Format(message, language_), false);
    if (!place || !lines) return text;
    const std::optional<std::string> line = lines(place->Line);
    if (line) text += SourceLineWithCaret(*line, *place, hint, false);
    return text;
  }

  std::FILE* out_;
  Language language_;
};

class JsonCompareReport : public CompareReport {
 public:
  JsonCompareReport(std::FILE* out, const Language& language, const std::string& target,
                    const ComparisonSettings& settings)
      : out_(out), language_(language) {
    // The JSON type keeps keys in the order they are added, so the order of these assignments is
    // the order in the output.
    document_["version"] = kCompareJsonVersion;
    document_["language"] = language.Code;
    document_["target"] = target;
    document_["tolerance"] = settings.Tolerance;
    document_["allowance"] = settings.Allowance;
    document_["colour_counts"] = settings.ColourCounts;
    // Made an array at once, so a run without sources prints an empty list and not a missing key.
    document_["sources"] = Json::array();
  }

  // The source lines are not used: the diagnosis gives its places as numbers.
  void Compared(const SourceName& name, const PictureDifference& difference,
                const std::optional<Diagnosis>& diagnosis, const SourceLineLookup&) override {
    Json source = Named(name);
    source["matches"] = difference.Matches;
    source["missing"] = difference.Missing;
    source["extra"] = difference.Extra;
    source["message"] = Format(VerdictMessage(name.Shown, difference), language_);
    if (diagnosis) source["diagnosis"] = DiagnosisJson(*diagnosis);
    document_["sources"].push_back(std::move(source));
  }
  // A source has "matches", "error" or "not_judged", and a reader tells the three cases apart by
  // which key is present.
  void Failed(const SourceName& name, const std::string& message) override {
    Json source = Named(name);
    source["error"] = message;
    document_["sources"].push_back(std::move(source));
  }
  void Listed(const SourceName& name, const std::string& message) override {
    Json source = Named(name);
    source["not_judged"] = message;
    document_["sources"].push_back(std::move(source));
  }
  // Ids, titles and the cells of each row share one order, so a cell's index gives its task. The
  // "lesson" key is there only if this was called.
  void Table(const LessonTable& table) override {
    Json tasks = Json::array();
    for (std::size_t at = 0; at < table.TaskIds.size(); ++at)
      tasks.push_back({{"id", table.TaskIds[at]}, {"title", table.Titles[at]}});
    Json pupils = Json::array();
    for (const LessonRow& row : table.Rows) {
      Json cells = Json::array();
      for (std::size_t at = 0; at < row.Cells.size(); ++at) {
        const LessonCell& cell = row.Cells[at];
        // An empty file name or a missing kind is written as null, so each cell has the same keys.
        cells.push_back({{"task", table.TaskIds[at]},
                         {"result", ResultName(cell.State)},
                         {"file", cell.File.empty() ? Json(nullptr) : Json(cell.File)},
                         {"kind", cell.Kind ? Json(DiagnosisKindName(*cell.Kind)) : Json(nullptr)},
                         {"word", CellWord(cell, language_)}});
      }
      pupils.push_back({{"pupil", row.Pupil},
                        {"participant", row.Number},
                        {"solved", row.Solved()},
                        {"tasks", std::move(cells)}});
    }
    document_["lesson"] = {{"tasks", std::move(tasks)}, {"pupils", std::move(pupils)}};
  }
  // Text stays as UTF-8 instead of being escaped to ASCII. Bytes that are not valid UTF-8, as a
  // file name may hold, are replaced, where the library's default would throw and lose the whole
  // document.
  void Finish() override {
    std::fprintf(out_, "%s\n",
                 document_.dump(2, ' ', false, Json::error_handler_t::replace).c_str());
  }

 private:
  using Json = nlohmann::ordered_json;

  // A class's program names its pupil, the participant number and the file as well.
  static Json Named(const SourceName& name) {
    Json source = {{"name", name.Shown}};
    // A plain file lacks these three keys altogether; for a class's program they are present even
    // where the number is empty.
    if (name.InClass) {
      source["pupil"] = name.Pupil;
      source["participant"] = name.Number;
      source["file"] = name.File;
    }
    if (!name.Task.empty()) source["task"] = name.Task;
    return source;
  }

  static const char* ResultName(LessonCell::Result result) {
    // NoFile leaves the switch for the return below it, and so would a result that has no case
    // here.
    switch (result) {
      case LessonCell::Result::Matches:
        return "matches";
      case LessonCell::Result::Differs:
        return "differs";
      case LessonCell::Result::NotDrawn:
        return "not-drawn";
      case LessonCell::Result::NoFile:
        break;
    }
    return "no-file";
  }

  // Keys in the order the manual page lists them: the kind's own values only for their kind.
  Json DiagnosisJson(const Diagnosis& diagnosis) const {
    // Takes the wanted field as a pointer to member, so that line, column and end column share one
    // rule: null where there is no place.
    const auto place = [](const std::optional<FindingPlace>& at, auto member) {
      return at ? Json(*at.*member) : Json(nullptr);
    };
    Json told = {{"kind", DiagnosisKindName(diagnosis.Kind)},
                 {"message", Format(diagnosis.Text, language_)},
                 {"id", diagnosis.Text.Id},
                 {"arguments", MessageArgumentsJson(diagnosis.Text)},
                 {"line", place(diagnosis.Place, &FindingPlace::Line)},
                 {"column", place(diagnosis.Place, &FindingPlace::Column)},
                 {"end_column", place(diagnosis.Place, &FindingPlace::EndColumn)}};
    switch (diagnosis.Kind) {
      case DiagnosisKind::Shifted:
        told["dx"] = diagnosis.Dx;
        told["dy"] = diagnosis.Dy;
        break;
      case DiagnosisKind::Turned:
        told["degrees"] = diagnosis.Degrees;
        break;
      case DiagnosisKind::Scaled:
        told["percent"] = diagnosis.Percent;
        break;
      case DiagnosisKind::LeavesTarget:
        // The turn may be missing even for this kind; both keys are then written as null.
        told["turn_line"] = place(diagnosis.Turn, &FindingPlace::Line);
        told["turn_column"] = place(diagnosis.Turn, &FindingPlace::Column);
        break;
      default:
        break;
    }
    told["hint"] = diagnosis.Hint ? Json(*diagnosis.Hint) : Json(nullptr);
    // The whole change, where the hint does not say it alone: several commands rewritten, or
    // moves left out.
    if (diagnosis.Edits.size() > 1 || (!diagnosis.Hint && !diagnosis.Edits.empty())) {
      // One edit with a hint gives no "places", as the hint says it all; one edit without a hint,
      // or two edits, give the list.
      Json places = Json::array();
      for (const SourceEdit& edit : diagnosis.Edits) {
        places.push_back({{"line", edit.Place.Line},
                          {"column", edit.Place.Column},
                          {"end_column", edit.Place.EndColumn},
                          {"text", edit.Text}});
      }
      told["places"] = std::move(places);
    }
    // Set to null first, so the key is there with or without a note and stays the last one.
    told["note"] = nullptr;
    if (diagnosis.Note) {
      told["note"] = {{"message", Format(*diagnosis.Note, language_)},
                      {"id", diagnosis.Note->Id},
                      {"arguments", MessageArgumentsJson(*diagnosis.Note)}};
    }
    return told;
  }

  std::FILE* out_;
  Language language_;
  Json document_;
};

}  // namespace

// Matches alone picks the sentence. The counts are not judged here and are given in both, so a
// match with a few stray pixels still shows them.
Message VerdictMessage(const std::string& name, const PictureDifference& difference) {
  const auto missing = static_cast<std::int64_t>(difference.Missing);
  const auto extra = static_cast<std::int64_t>(difference.Extra);
  if (difference.Matches) {
    // TRANSLATORS: {missing} and {extra} are counts of pixels.
    return Msg("{name}: done, the picture matches (pixels missing: {missing}, extra: {extra}).")
        .With("name", name)
        .With("missing", missing)
        .With("extra", extra);
  }
  // TRANSLATORS: {missing} and {extra} are counts of pixels.
  return Msg("{name}: not yet, the picture differs (pixels missing: {missing}, extra: {extra}).")
      .With("name", name)
      .With("missing", missing)
      .With("extra", extra);
}

// The caller owns the report but remains the one to close the stream.
std::unique_ptr<CompareReport> MakeTextCompareReport(std::FILE* out, const Language& language) {
  return std::make_unique<TextCompareReport>(out, language);
}

// The target and the settings are copied into the document at once, so neither needs to outlive
// this call.
std::unique_ptr<CompareReport> MakeJsonCompareReport(std::FILE* out, const Language& language,
                                                     const std::string& target,
                                                     const ComparisonSettings& settings) {
  return std::make_unique<JsonCompareReport>(out, language, target, settings);
}
