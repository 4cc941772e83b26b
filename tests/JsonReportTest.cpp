// The JSON report, parsed back as the web page reads it: each finding's sentence in the
// document's language, and the message id and arguments it was made from.
#include "JsonReport.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/Watched.h"

namespace {

using nlohmann::json;

// One source as Report plays it to the JsonReport: its findings in order, then the way it ended.
struct Told {
  std::string name;
  std::vector<Finding> findings;
  std::optional<RunOutcome> outcome;  // none: the source failed
};

const Message kNotACommand =
    Msg("'{word}' is not a command: the commands are f, l, ri, p, c and if.").With("word", "fd");
// A hint or note left out stays an empty optional, which the report must write as null rather than
// drop.
Finding Found(FindingPlace place, FindingKind kind, Message text,
              std::optional<std::string> hint = std::nullopt,
              std::optional<FindingNote> note = std::nullopt) {
  return {place, kind, std::move(text), std::move(hint), std::move(note), {}};
}

// Plays the sources through the calls in the order the report needs: BeginSource, then the
// findings, then EndSource or SourceFailed, and Finish once after the last source. The text is
// parsed only after Finish, and json::parse throws on an incomplete document, so broken JSON fails
// the test by itself. A default Language gives an English report.
json Report(const std::vector<Told>& sources, const Language& language = {}) {
  MemoryStream out;
  JsonReport report(out.Get(), language);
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
       {Found({2, 1, 2}, FindingKind::UnknownWord, kNotACommand, "f(100)"),
        Found(
            {4, 7, 7}, FindingKind::ParenCountStop,
            Msg("The program stops here because '{word}' on line {line} uses up a ')'.")
                .With("word", "fd")
                .With("line", 2),
            std::nullopt,
            FindingNote{{4, 7, 7}, Msg("The program carries out one word for each ')' it has.")})},
       RunOutcome{3, RunEnd::ParenCount, 4}},
      {"missing.txt", {}, std::nullopt},
      {"clean.txt", {}, RunOutcome{1000000, RunEnd::End, 0}},
      {"long.txt", {}, RunOutcome{5, RunEnd::MoveLimit, 5}},
  });
  EXPECT_EQ(document["version"], 2);
  EXPECT_EQ(document["language"], "en");
  const json& sources = document["sources"];
  ASSERT_EQ(sources.size(), 4u);

  const json& a = sources[0];
  EXPECT_EQ(a["name"], "a.txt");
  EXPECT_EQ(a["forward_moves"], 3);
  // The stop object carries a field that belongs to its reason. Here the outcome {3, ParenCount,
  // 4} gives three forward moves and "parens" 4.
  EXPECT_EQ(a["stop"], json({{"reason", "paren-count"}, {"parens", 4}}));
  EXPECT_EQ(a["findings_not_shown"], 0);
  ASSERT_EQ(a["findings"].size(), 2u);
  EXPECT_EQ(a["findings"][0],
            json({{"line", 2},
                  {"column", 1},
                  {"end_column", 2},
                  {"kind", "unknown-word"},
                  {"message", "'fd' is not a command: the commands are f, l, ri, p, c and if."},
                  {"id", kNotACommand.Id},
                  {"arguments", {{"word", "fd"}}},
                  {"hint", "f(100)"},
                  {"note", nullptr}}));
  const json& stop = a["findings"][1];
  EXPECT_TRUE(stop["hint"].is_null());
  EXPECT_EQ(stop["message"], "The program stops here because 'fd' on line 2 uses up a ')'.");
  EXPECT_EQ(stop["arguments"], json({{"word", "fd"}, {"line", 2}}));
  // A note has a message, id and arguments of its own. This text has no places to fill, so its id
  // and its message are the same, and its arguments are an empty object, not null.
  EXPECT_EQ(stop["note"],
            json({{"line", 4},
                  {"column", 7},
                  {"end_column", 7},
                  {"message", "The program carries out one word for each ')' it has."},
                  {"id", "The program carries out one word for each ')' it has."},
                  {"arguments", json::object()}}));

  // A source that failed has "error" in place of the results of a run, so a reader must look for
  // that key before it asks for "stop" or "forward_moves".
  EXPECT_EQ(sources[1]["name"], "missing.txt");
  EXPECT_EQ(sources[1]["error"], "Cannot open file missing.txt");
  EXPECT_FALSE(sources[1].contains("stop"));
  EXPECT_FALSE(sources[1].contains("forward_moves"));

  // The last number of the outcome is written only where the reason uses it: the plain end has no
  // such field although its outcome holds 0, and the move limit writes 5 as "limit".
  EXPECT_EQ(sources[2]["stop"], json({{"reason", "end"}}));
  EXPECT_EQ(sources[2]["forward_moves"], 1000000);
  EXPECT_TRUE(sources[2]["findings"].empty());
  EXPECT_EQ(sources[3]["stop"], json({{"reason", "move-limit"}, {"limit", 5}}));
  EXPECT_FALSE(sources[0].contains("error"));
}

TEST(JsonReport, NoSourcesIsStillADocument) {
  EXPECT_EQ(Report({}), json({{"version", 2}, {"language", "en"}, {"sources", json::array()}}));
}

// The sentences are the document's language; ids and arguments stay as they are.
TEST(JsonReport, CzechDocumentHasCzechSentencesAndTheSameIds) {
  const json document =
      Report({{"a.txt",
               {Found({2, 1, 2}, FindingKind::UnknownWord, kNotACommand, "f(100)")},
               RunOutcome{}}},
             LanguageNamed("cs"));
  EXPECT_EQ(document["language"], "cs");
  const json& finding = document["sources"][0]["findings"][0];
  EXPECT_EQ(finding["message"], "'fd' není příkaz: příkazy jsou f, l, ri, p, c a if.");
  // The id is the English text with its places unfilled, so it is the same in a document of any
  // language, and so is the argument "fd".
  EXPECT_EQ(finding["id"], kNotACommand.Id);
  EXPECT_EQ(finding["arguments"], json({{"word", "fd"}}));
}

// Words from a source that is no UTF-8 cannot stand in JSON text as they are.
TEST(JsonReport, BytesThatAreNoUtf8BecomeReplacementCharacters) {
  // The shared message is const, so a copy takes the bad byte. The byte goes in through the
  // argument, and so must be replaced both in the finished sentence and in the separate
  // "arguments" object.
  Message notACommand = kNotACommand;
  notACommand.Arguments[0].Value = "\xFF";
  const json document = Report({{"\xE9t\xE9.txt",
                                 {Found({1, 1, 1}, FindingKind::UnknownWord, notACommand, "\xC3")},
                                 RunOutcome{}}});
  // Each bad byte gives one U+FFFD and the good letter between them survives: \xE9 would begin a
  // longer sequence, but the "t" after it cannot continue one.
  EXPECT_EQ(document["sources"][0]["name"], "\uFFFDt\uFFFD.txt");
  const json& finding = document["sources"][0]["findings"][0];
  EXPECT_EQ(finding["message"],
            "'\uFFFD' is not a command: the commands are f, l, ri, p, c and if.");
  EXPECT_EQ(finding["arguments"]["word"], "\uFFFD");
  EXPECT_EQ(finding["hint"], "\uFFFD");
}

TEST(JsonReport, AtMostAThousandFindingsASource) {
  const Finding finding = Found({1, 1, 1}, FindingKind::UnknownWord, kNotACommand);
  // Of 1005 equal findings 1000 are written and the other 5 are only counted. The small source
  // after it shows that both the limit and the count start afresh with each source.
  const json document = Report({{"big.txt", std::vector<Finding>(1005, finding), RunOutcome{}},
                                {"small.txt", {finding}, RunOutcome{}}});
  EXPECT_EQ(document["sources"][0]["findings"].size(), 1000u);
  EXPECT_EQ(document["sources"][0]["findings_not_shown"], 5);
  EXPECT_EQ(document["sources"][1]["findings"].size(), 1u);
  EXPECT_EQ(document["sources"][1]["findings_not_shown"], 0);
}

}  // namespace
