/*
 * Collects the report as one JSON document in memory and writes it in a single piece at the end.
 * Begin starts a source, Show adds its findings, and End or Failed closes it and moves it into the
 * list. Finish must come after the last source, since nothing reaches the output before it.
 */
#include "JsonReport.h"

#include <nlohmann/json.hpp>

#include "MessageJson.h"
#include "Repeats.h"

// Keys stay in the order the manual page lists them.
using json = nlohmann::ordered_json;

struct JsonReport::Document {
  json Sources = json::array();
  json Source;  // the source being told
};

namespace {

// Only an early stop carries a number, under a key that fits its reason: "limit" for moves,
// "parens" for brackets.
json StopOf(const RunOutcome& outcome) {
  switch (outcome.Stop) {
    case RunEnd::MoveLimit:
      return {{"reason", "move-limit"}, {"limit", outcome.StopCount}};
    case RunEnd::ParenCount:
      return {{"reason", "paren-count"}, {"parens", outcome.StopCount}};
    case RunEnd::End:
      break;
  }
  return {{"reason", "end"}};
}

}  // namespace

JsonReport::JsonReport(std::FILE* out, Language language)
    : out_(out), language_(std::move(language)), document_(std::make_unique<Document>()) {}

// Defined here, where Document is complete, because unique_ptr needs the full type to delete it.
JsonReport::~JsonReport() = default;

void JsonReport::Begin(const std::string& name, SourceLineLookup) {
  // The empty array is there from the start, so a source without findings still has the key, and
  // Show can append to it.
  document_->Source = {{"name", name}, {"findings", json::array()}};
}

void JsonReport::Show(const Finding& finding) {
  // Stays null where the finding has no note, so that the "note" key is present either way.
  json note = nullptr;
  if (finding.Note) {
    const FindingNote& told = *finding.Note;
    note = {
        {"line", told.Place.Line},
        {"column", told.Place.Column},
        {"end_column", told.Place.EndColumn},
        {"message", Format(told.Text, language_)},
        {"id", told.Text.Id},
        {"arguments", MessageArgumentsJson(told.Text)},
    };
  }
  json told = {
      {"line", finding.Place.Line},
      {"column", finding.Place.Column},
      {"end_column", finding.Place.EndColumn},
      {"kind", KindName(finding.Kind)},
      {"message", Format(finding.Text, language_)},
      {"id", finding.Text.Id},
      {"arguments", MessageArgumentsJson(finding.Text)},
      {"hint", finding.Hint ? json(*finding.Hint) : json(nullptr)},
      {"note", std::move(note)},
  };
  // The same slip further on: every place with its hint, the first among them, and the
  // sentence that says so.
  if (!finding.Repeats.empty()) {
    json places = json::array();
    auto place = [&](const FindingPlace& at, const std::optional<std::string>& hint) {
      places.push_back({{"line", at.Line},
                        {"column", at.Column},
                        {"end_column", at.EndColumn},
                        {"hint", hint ? json(*hint) : json(nullptr)}});
    };
    // The finding's own place goes first, so a slip with two repeats lists three places.
    place(finding.Place, finding.Hint);
    for (const RepeatPlace& repeat : finding.Repeats) place(repeat.Place, repeat.Hint);
    const Message repeats = RepeatsMessage(finding);
    told["places"] = std::move(places);
    told["repeats"] = {{"message", Format(repeats, language_)},
                       {"id", repeats.Id},
                       {"arguments", MessageArgumentsJson(repeats)}};
  }
  document_->Source["findings"].push_back(std::move(told));
}

// The total of findings is left unnamed because only the number not shown is written.
void JsonReport::End(const RunOutcome& outcome, std::uint64_t, std::uint64_t notShown) {
  json& source = document_->Source;
  source["forward_moves"] = outcome.ForwardMoves;
  source["stop"] = StopOf(outcome);
  source["findings_not_shown"] = notShown;
  // Moving leaves Source without its content, so Begin must set it up again before the next
  // source.
  document_->Sources.push_back(std::move(source));
}

// Findings shown before the failure stay in the source, but "forward_moves" and "stop" are absent
// and "error" stands in their place.
void JsonReport::Failed(const std::string& message, std::uint64_t, std::uint64_t notShown) {
  json& source = document_->Source;
  source["error"] = message;
  source["findings_not_shown"] = notShown;
  document_->Sources.push_back(std::move(source));
}

void JsonReport::Finish() {
  const json document = {{"version", kJsonReportVersion},
                         {"language", language_.Code},
                         {"sources", document_->Sources}};
  // Names and words of the source that are no UTF-8 are written with U+FFFD in their place,
  // since JSON text is Unicode.
  const std::string text = document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
  // The length is passed explicitly, and the text already ends with its line break.
  std::fwrite(text.data(), 1, text.size(), out_);
}
