// The JSON report, parsed back as the web page reads it.
#include "JsonReport.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/Watched.h"

namespace {

using nlohmann::json;

struct Told {
  std::string name;
  std::vector<Finding> findings;
  std::optional<RunOutcome> outcome;  // none: the source failed
};

json Report(const std::vector<Told>& sources) {
  MemoryStream out;
  JsonReport report(out.Get());
  for (const Told& source : sources) {
    report.BeginSource(source.name, nullptr);
    for (const Finding& finding : source.findings) report.Add(finding);
    if (source.outcome) {
      report.EndSource(*source.outcome);
    } else {
      report.SourceFailed("Cannot open file " + source.name);
    }
  }
  report.Finish();
  return json::parse(out.Text());
}

TEST(JsonReport, OneDocumentForTheWholeRun) {
  const json document = Report({
      {"a.txt",
       {{2, 1, 2, "unknown-word", "'fd' is not a command", "f(100)"},
        {4, 7, 7, "paren-count", "the program has 4 ')'", std::nullopt}},
       RunOutcome{3, RunEnd::ParenCount, 4}},
      {"missing.txt", {}, std::nullopt},
      {"clean.txt", {}, RunOutcome{1000000, RunEnd::End, 0}},
      {"long.txt", {}, RunOutcome{5, RunEnd::MoveLimit, 5}},
  });
  EXPECT_EQ(document["version"], 1);
  const json& sources = document["sources"];
  ASSERT_EQ(sources.size(), 4u);

  const json& a = sources[0];
  EXPECT_EQ(a["name"], "a.txt");
  EXPECT_EQ(a["forward_moves"], 3);
  EXPECT_EQ(a["stop"], json({{"reason", "paren-count"}, {"parens", 4}}));
  EXPECT_EQ(a["findings_not_shown"], 0);
  ASSERT_EQ(a["findings"].size(), 2u);
  EXPECT_EQ(a["findings"][0], json({{"line", 2},
                                    {"column", 1},
                                    {"end_column", 2},
                                    {"kind", "unknown-word"},
                                    {"message", "'fd' is not a command"},
                                    {"hint", "f(100)"}}));
  EXPECT_TRUE(a["findings"][1]["hint"].is_null());

  EXPECT_EQ(sources[1]["name"], "missing.txt");
  EXPECT_EQ(sources[1]["error"], "Cannot open file missing.txt");
  EXPECT_FALSE(sources[1].contains("stop"));
  EXPECT_FALSE(sources[1].contains("forward_moves"));

  EXPECT_EQ(sources[2]["stop"], json({{"reason", "end"}}));
  EXPECT_EQ(sources[2]["forward_moves"], 1000000);
  EXPECT_TRUE(sources[2]["findings"].empty());
  EXPECT_EQ(sources[3]["stop"], json({{"reason", "move-limit"}, {"limit", 5}}));
  EXPECT_FALSE(sources[0].contains("error"));
}

TEST(JsonReport, NoSourcesIsStillADocument) {
  EXPECT_EQ(Report({}), json({{"version", 1}, {"sources", json::array()}}));
}

// Words from a source that is no UTF-8 cannot stand in JSON text as they are.
TEST(JsonReport, BytesThatAreNoUtf8BecomeReplacementCharacters) {
  const json document = Report(
      {{"\xE9t\xE9.txt", {{1, 1, 1, "unknown-word", "'\xFF' is not", "\xC3"}}, RunOutcome{}}});
  EXPECT_EQ(document["sources"][0]["name"], "\uFFFDt\uFFFD.txt");
  EXPECT_EQ(document["sources"][0]["findings"][0]["message"], "'\uFFFD' is not");
  EXPECT_EQ(document["sources"][0]["findings"][0]["hint"], "\uFFFD");
}

TEST(JsonReport, AtMostAThousandFindingsASource) {
  const Finding finding{1, 1, 1, "unknown-word", "x", std::nullopt};
  const json document = Report({{"big.txt", std::vector<Finding>(1005, finding), RunOutcome{}},
                                {"small.txt", {finding}, RunOutcome{}}});
  EXPECT_EQ(document["sources"][0]["findings"].size(), 1000u);
  EXPECT_EQ(document["sources"][0]["findings_not_shown"], 5);
  EXPECT_EQ(document["sources"][1]["findings"].size(), 1u);
  EXPECT_EQ(document["sources"][1]["findings_not_shown"], 0);
}

}  // namespace
