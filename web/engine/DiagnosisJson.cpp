#include "DiagnosisJson.h"

#include <array>
#include <nlohmann/json.hpp>

#include "Language.h"

using json = nlohmann::ordered_json;

namespace {

// The languages the page offers, whose sentences every diagnosis brings along, so that a switch
// of language shows it again without another judgement.
constexpr std::array<const char*, 2> kLanguages = {"cs", "en"};

json InEachLanguage(const Message& message) {
  json texts = json::object();
  for (const char* code : kLanguages) texts[code] = Format(message, LanguageNamed(code));
  return texts;
}

json PlaceOf(const FindingPlace& place) {
  return {{"line", place.Line}, {"column", place.Column}, {"end_column", place.EndColumn}};
}

json PlaceOf(const std::optional<FindingPlace>& place) {
  return place ? PlaceOf(*place) : json(nullptr);
}

json EditOf(const SourceEdit& edit) {
  json told = PlaceOf(edit.Place);
  told["begin"] = edit.Begin;
  told["end"] = edit.End;
  told["text"] = edit.Text;
  return told;
}

}  // namespace

std::string DiagnosisJson(const Diagnosis& diagnosis) {
  json edits = json::array();
  for (const SourceEdit& edit : diagnosis.Edits) edits.push_back(EditOf(edit));
  const json told = {
      {"kind", DiagnosisKindName(diagnosis.Kind)},
      {"word", InEachLanguage(DiagnosisKindWord(diagnosis.Kind))},
      {"message", InEachLanguage(diagnosis.Text)},
      {"note", diagnosis.Note ? InEachLanguage(*diagnosis.Note) : json(nullptr)},
      {"place", PlaceOf(diagnosis.Place)},
      {"turn", PlaceOf(diagnosis.Turn)},
      {"dx", diagnosis.Dx},
      {"dy", diagnosis.Dy},
      {"degrees", diagnosis.Degrees},
      {"percent", diagnosis.Percent},
      {"cell", diagnosis.Cell},
      {"hint", diagnosis.Hint ? json(*diagnosis.Hint) : json(nullptr)},
      {"edits", std::move(edits)},
  };
  // A hint or a program's text may hold bytes that are not UTF-8: they are replaced, not thrown.
  return told.dump(-1, ' ', false, json::error_handler_t::replace);
}
