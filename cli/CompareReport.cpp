#include "CompareReport.h"

#include <nlohmann/json.hpp>

namespace {

class TextCompareReport : public CompareReport {
 public:
  TextCompareReport(std::FILE* out, const Language& language) : out_(out), language_(language) {}

  void Compared(const std::string& name, const PictureDifference& difference) override {
    std::fprintf(out_, "%s\n", Format(VerdictMessage(name, difference), language_).c_str());
  }
  // Standard error has said it already, in the window's wording.
  void Failed(const std::string&, const std::string&) override {}

 private:
  std::FILE* out_;
  Language language_;
};

class JsonCompareReport : public CompareReport {
 public:
  JsonCompareReport(std::FILE* out, const Language& language, const std::string& target,
                    const ComparisonSettings& settings)
      : out_(out), language_(language) {
    document_["version"] = kCompareJsonVersion;
    document_["language"] = language.Code;
    document_["target"] = target;
    document_["tolerance"] = settings.Tolerance;
    document_["allowance"] = settings.Allowance;
    document_["colour_counts"] = settings.ColourCounts;
    document_["sources"] = Json::array();
  }

  void Compared(const std::string& name, const PictureDifference& difference) override {
    document_["sources"].push_back(
        {{"name", name},
         {"matches", difference.Matches},
         {"missing", difference.Missing},
         {"extra", difference.Extra},
         {"message", Format(VerdictMessage(name, difference), language_)}});
  }
  void Failed(const std::string& name, const std::string& message) override {
    document_["sources"].push_back({{"name", name}, {"error", message}});
  }
  void Finish() override {
    std::fprintf(out_, "%s\n",
                 document_.dump(2, ' ', false, Json::error_handler_t::replace).c_str());
  }

 private:
  using Json = nlohmann::ordered_json;
  std::FILE* out_;
  Language language_;
  Json document_;
};

}  // namespace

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

std::unique_ptr<CompareReport> MakeTextCompareReport(std::FILE* out, const Language& language) {
  return std::make_unique<TextCompareReport>(out, language);
}

std::unique_ptr<CompareReport> MakeJsonCompareReport(std::FILE* out, const Language& language,
                                                     const std::string& target,
                                                     const ComparisonSettings& settings) {
  return std::make_unique<JsonCompareReport>(out, language, target, settings);
}
