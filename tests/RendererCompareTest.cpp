// turtle-render --compare, --make-task and --report as a teacher runs them: the verdicts, the
// exit status, the JSON document, the picture of the difference and the class's page.
#include <gtest/gtest.h>

#include <cctype>

#include <algorithm>
#include <filesystem>
#include <regex>

#include <nlohmann/json.hpp>

#include "Base64.h"
#include "BmpReader.h"
#include "DifferencePicture.h"
#if defined(TURTLEDRAW_EXPORT)
#include "PngFile.h"
#endif
#include "support/RunRenderer.h"
#include "support/TempFolder.h"

namespace {

const char kSquare[] = "p(2) f(100) ri(90) f(100) ri(90) f(100) ri(90) f(100)";
// The same four sides drawn the other way round: right, up, left, down instead of up, right, down,
// left. It matches only if the finished pictures are compared and not the commands.
const char kSquareOtherWay[] = "p(2) ri(90) f(100) l(90) f(100) l(90) f(100) l(90) f(100)";
const char kSquareTurned[] = "ri(5) p(2) f(100) ri(90) f(100) ri(90) f(100) ri(90) f(100)";
const char kSquareSmaller[] = "p(2) f(90) ri(90) f(90) ri(90) f(90) ri(90) f(90)";

// A folder with the square as a program, a task file and a BMP, and pupils' programs.
class CompareFolder : public TempFolder {
 public:
  // The pupils' files and the square must exist before the renderer runs on them. The checks are
  // EXPECT because gtest's ASSERT returns from the function, which a constructor does not allow; a
  // test therefore goes on even if the setup failed.
  CompareFolder() {
    WriteBytes(*this / "square.txt", kSquare);
    WriteBytes(*this / "same.txt", kSquareOtherWay);
    WriteBytes(*this / "turned.txt", kSquareTurned);
    WriteBytes(*this / "smaller.txt", kSquareSmaller);
    EXPECT_EQ(Render(*this,
                     "--make-task --title-cs Čtverec --title-en Square -o square.task "
                     "square.txt")
                  .status,
              0);
    // The same square as a plain picture, for the tests that take a BMP as the target instead of a
    // task.
    EXPECT_EQ(Render(*this, "-o square.bmp square.txt").status, 0);
  }
};

TEST(RendererCompare, ExitStatusSaysWhetherEverySourceMatches) {
  CompareFolder folder;
  // A BMP's two headers take 14 and 40 bytes, so these 54 announce a picture of which not one
  // pixel follows.
  WriteBytes(folder / "small.bmp", ReadBytes(folder / "square.bmp").substr(0, 54));
  struct Case {
    std::string arguments;
    int status;
    std::string output;  // the start of standard output
    std::string errors;  // the start of standard error
  };
  // The status has three steps: 0 when every source matches, 1 when one differs or cannot be read,
  // and 2 when the target or the arguments are unusable. In the row with missing.txt the readable
  // source still gets its verdict on standard output while the error goes to standard error.
  const Case cases[] = {
      {"--compare square.task same.txt", 0,
       "same.txt: done, the picture matches (pixels missing: 0, extra: ", ""},
      {"--compare square.bmp same.txt square.txt", 0, "same.txt: done, the picture matches", ""},
      {"--compare square.task turned.txt", 1, "turned.txt: not yet, the picture differs", ""},
      {"--compare square.task same.txt smaller.txt", 1, "same.txt: done", ""},
      {"--compare square.task same.txt missing.txt", 1, "same.txt: done",
       "turtle-render: Cannot open file missing.txt\n"},
      {"--compare missing.task same.txt", 2, "",
       "turtle-render: cannot open the target missing.task\n"},
      {"--compare square.txt same.txt", 2, "",
       "turtle-render: square.txt is neither a task file nor a BMP or PNG picture\n"},
      {"--compare small.bmp same.txt", 2, "",
       "turtle-render: small.bmp is neither a task file nor a BMP or PNG picture\n"},
      {"--compare square.task", 2, "", "turtle-render: no source file given\n"},
      {"--compare square.task -o d.bmp same.txt turned.txt", 2, "",
       "turtle-render: with --compare, -o saves the difference of one source only\n"},
      {"--compare square.task --check same.txt", 2, "",
       "turtle-render: --check, --trace, --compare and --make-task each go alone\n"},
      {"--report page.html same.txt", 2, "", "turtle-render: --report goes with --compare\n"},
      {"--compare square.bmp --tolerance 101 same.txt", 2, "",
       "turtle-render: --tolerance needs a whole number from 0 to 100: 101\n"},
  };
  for (const Case& c : cases) {
    // All rows share one folder, so stdout.txt has to be read before the next run replaces it.
    const auto result = Render(folder, c.arguments);
    EXPECT_EQ(result.status, c.status) << c.arguments << "\n" << result.errors;
    // Only the beginning is compared, which leaves the exact number of extra pixels open.
    EXPECT_TRUE(ReadBytes(folder / "stdout.txt").starts_with(c.output))
        << c.arguments << "\n"
        << ReadBytes(folder / "stdout.txt");
    EXPECT_TRUE(result.errors.starts_with(c.errors)) << c.arguments << "\n" << result.errors;
  }
}

// A picture that is not 700 x 700 cannot be the target: no source could match it.
TEST(RendererCompare, TargetOfAnotherSizeIsAUsageError) {
  CompareFolder folder;
  std::string bmp = ReadBytes(folder / "square.bmp");
  // The width is stored from byte 18 with its lowest byte first: 700 is 0x02BC, kept as BC 02, and
  // 0x01BC is 256 + 188 = 444.
  bmp[18] = static_cast<char>(0xBC);  // width 700 becomes 444, the pixels still enough
  bmp[19] = 0x01;
  WriteBytes(folder / "narrow.bmp", bmp);
  const auto result = Render(folder, "--compare narrow.bmp same.txt");
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.errors,
            "turtle-render: the target narrow.bmp is 444 x 700 pixels, not 700 x 700\n");
}

TEST(RendererCompare, PngTargetIsReadLikeTheBmp) {
#if !defined(TURTLEDRAW_EXPORT)
  // Returns from the test at once; the lines below are still compiled but do not run in such a
  // build.
  GTEST_SKIP() << "built without PNG, SVG and PDF";
#endif
  CompareFolder folder;
  // The renderer draws the target itself, so a match here also says that a PNG it wrote is read
  // back with its ink in place.
  ASSERT_EQ(Render(folder, "-o square.png square.txt").status, 0);
  EXPECT_EQ(Render(folder, "--compare square.png same.txt").status, 0);
  EXPECT_EQ(Render(folder, "--compare square.png turned.txt").status, 1);
}

TEST(RendererCompare, JsonDocumentHasEverySource) {
  CompareFolder folder;
  // The unreadable file stands between two good ones, to show that sources keep the order of the
  // command line and that an error does not end the run.
  const auto result = Render(
      folder, "--compare square.task --diagnostics-format=json same.txt missing.txt turned.txt");
  EXPECT_EQ(result.status, 1);
  const auto document = nlohmann::json::parse(ReadBytes(folder / "stdout.txt"));
  EXPECT_EQ(document["version"], 1);
  EXPECT_EQ(document["language"], "en");
  EXPECT_EQ(document["target"], "square.task");
  EXPECT_EQ(document["tolerance"], 2);
  EXPECT_EQ(document["allowance"], 5);
  EXPECT_EQ(document["colour_counts"], false);
  const auto& sources = document["sources"];
  // ASSERT, because the lines below index the array, and an index past its end is undefined for a
  // constant document.
  ASSERT_EQ(sources.size(), 3u);
  EXPECT_EQ(sources[0]["name"], "same.txt");
  EXPECT_EQ(sources[0]["matches"], true);
  // The 5 is the allowance checked above: a match may still miss a few pixels. For the turned
  // square both counts must lie beyond it.
  EXPECT_LE(sources[0]["missing"].get<int>(), 5);
  EXPECT_EQ(sources[1]["error"], "Cannot open file missing.txt");
  EXPECT_EQ(sources[2]["matches"], false);
  EXPECT_GT(sources[2]["missing"].get<int>(), 5);
  EXPECT_GT(sources[2]["extra"].get<int>(), 5);
  EXPECT_TRUE(sources[2]["message"].get<std::string>().starts_with("turned.txt: not yet"));
}

// The task's move limit holds for every source: a task of the square's first two sides is
// matched by the whole square's program.
TEST(RendererCompare, SourcesRunWithTheTasksMoveLimit) {
  CompareFolder folder;
  // With two moves the target holds only the left and the top side of the square.
  ASSERT_EQ(Render(folder, "--make-task -m 2 -o corner.task square.txt").status, 0);
  // Cut to two moves, the other way round draws the bottom and the right side, so it differs,
  // though the whole picture would hold the corner too.
  EXPECT_EQ(Render(folder, "--compare corner.task same.txt").status, 1);
  EXPECT_EQ(Render(folder, "--compare corner.task square.txt").status, 0);
  // The task's limit wins over -m 1000. Were all four sides drawn, two of them would be extra and
  // the status 1.
  EXPECT_EQ(Render(folder, "--compare corner.task -m 1000 square.txt").status, 0);
}

// A task made with --colour-counts keeps its colours: the same square in another colour then
// differs, while a plain task takes it.
TEST(RendererCompare, ColourCountsWhereTheTaskSaysSo) {
  CompareFolder folder;
  WriteBytes(folder / "red.txt", std::string("c(255,0,0) ") + kSquare);
  WriteBytes(folder / "red-other-way.txt", std::string("c(255,0,0) ") + kSquareOtherWay);
  WriteBytes(folder / "blue.txt", std::string("c(0,0,255) ") + kSquare);
  // Both tasks come from the same red program and differ in the option alone, so the two results
  // for blue.txt below can only come from it.
  ASSERT_EQ(Render(folder, "--make-task --colour-counts -o red.task red.txt").status, 0);
  ASSERT_EQ(Render(folder, "--make-task -o ink.task red.txt").status, 0);
  // A match in colour does not depend on the order of the sides either.
  EXPECT_EQ(Render(folder, "--compare red.task red-other-way.txt").status, 0);
  EXPECT_EQ(Render(folder, "--compare red.task blue.txt").status, 1);
  EXPECT_EQ(Render(folder, "--compare ink.task blue.txt").status, 0);
  const auto document = nlohmann::json::parse(ReadBytes(folder / "red.task"));
  // One entry, though four sides are drawn in it; the widest pen is the 2 of p(2).
  EXPECT_EQ(document["colours"], nlohmann::json::array({"#ff0000"}));
  EXPECT_EQ(document["widest_pen"], 2);
}

TEST(RendererCompare, DifferencePictureShowsMissingAndExtraInk) {
  CompareFolder folder;
  // One source only, since -o with --compare refuses more. Status 1 is expected here: the picture
  // is saved although, or rather because, the source differs.
  ASSERT_EQ(Render(folder, "--compare square.task -o difference.bmp turned.txt").status, 1);
  const std::string file = ReadBytes(folder / "difference.bmp");
  const auto picture = ReadBmp({reinterpret_cast<const unsigned char*>(file.data()), file.size()});
  // Stops the test before the picture is used, as an empty optional must not be dereferenced.
  ASSERT_TRUE(picture.has_value());
  int missing = 0;
  int extra = 0;
  for (int y = 0; y < picture->Height(); ++y) {
    for (int x = 0; x < picture->Width(); ++x) {
      // A comparison adds 1 when true and 0 when false, so each pixel is counted under at most one
      // of the two colours.
      missing += picture->Pixel(x, y) == kMissingColour;
      extra += picture->Pixel(x, y) == kExtraColour;
    }
  }
  // A second run of the same comparison, this time for its numbers. The function is called on the
  // spot and returns a copy of the only source, so nothing refers to the parsed document after it
  // is gone.
  const auto document = [&] {
    Render(folder, "--compare square.task --diagnostics-format=json turned.txt");
    return nlohmann::json::parse(ReadBytes(folder / "stdout.txt"))["sources"][0];
  }();
  // The picture and the document must agree to the pixel, so the colours may not be blended or
  // cover one another.
  EXPECT_EQ(missing, document["missing"].get<int>());
  EXPECT_EQ(extra, document["extra"].get<int>());
  // Without this, a picture with no missing ink and a count of 0 would agree too.
  EXPECT_GT(missing, 0);
}

TEST(RendererCompare, VerdictInTheLanguageOfTheEnvironment) {
  CompareFolder folder;
  // The language is set in front of the program's name, for this one run, so the environment of
  // the tests themselves stays as it is.
  const auto result = Render(folder, "--compare square.task same.txt turned.txt",
                             "LANG=cs_CZ.UTF-8 " TURTLE_RENDER);
  EXPECT_EQ(result.status, 1);
  const std::string output = ReadBytes(folder / "stdout.txt");
  // Pixels, as the page says px: "body navíc" would read as bonus points.
  EXPECT_TRUE(output.starts_with("same.txt: Hotovo, obrázek sedí (chybějící pixely: ")) << output;
  // The line break at the start makes sure that the second verdict opens a line of its own.
  EXPECT_NE(output.find("\nturned.txt: Ještě ne, obrázek se liší (chybějící pixely: "),
            std::string::npos)
      << output;
  EXPECT_NE(output.find(", pixely navíc: "), std::string::npos) << output;
}

// Pupils' attempts at the built-in square and house, as tasks made from tasks/, each with the
// lines of its diagnosis after its verdict and what the JSON form holds of it.
struct Attempt {
  const char* file;
  // Also says which attempts can share a run: a comparison has one target, so the tests with
  // several sources take only those of square.task.
  const char* task;
  const char* program;
  const char* diagnosis;  // the lines after the verdict
  const char* kind;
  // Compared in order, so a key that is moved, added or dropped in the renderer's output needs the
  // same change here.
  std::vector<std::string> keys;  // the diagnosis's in JSON, in order
};

// The order of the rows counts. JsonDiagnosisHasTheKindsValuesInOrder puts two other files first
// and then finds the square's attempts by position: left.txt is source 2, turned.txt 3,
// wrong-turn.txt 5 and shifted.txt 7, with the house's attempt skipped. A new row for the square
// in between moves them.
const Attempt kAttempts[] = {
    {"left.txt",
     "square.task",
     "p(2)\nf(100)\nl(90)\nf(100)\nl(90)\nf(100)\nl(90)\nf(100)\n",
     "left.txt:3:1: note: The picture is mirrored: where you turn left, turn right.\n"
     "    3 | l(90)\n"
     "      | ^~~~~\n"
     "      | ri(90)\n"
     "left.txt:3:1: note: Swap every l for ri and every ri for l.\n",
     "mirrored",
     {"kind", "message", "id", "arguments", "line", "column", "end_column", "hint", "places",
      "note"}},
    {"turned.txt",
     "square.task",
     "ri(90)\np(2)\nf(100)\nri(90)\nf(100)\nri(90)\nf(100)\nri(90)\nf(100)\n",
     "turned.txt:1:1: note: Your picture is turned by 90° to the right: begin with l(90).\n"
     "    1 | ri(90)\n"
     "      | ^\n"
     "      | l(90) ri(90)\n"
     "turned.txt:1:1: note: Then the turtle sets off the same way as in the target.\n",
     "turned",
     {"kind", "message", "id", "arguments", "line", "column", "end_column", "degrees", "hint",
      "note"}},
    {"pen-up.txt",
     "square.task",
     "f(100)\nri(90)\nf(100)\nri(90)\nf(100)\nri(90)\nf(100)\n",
     "pen-up.txt:1:1: note: The pen is up: put it down with p(1) before the first f.\n"
     "    1 | f(100)\n"
     "      | ^~~~~~\n"
     "pen-up.txt:1:1: note: The turtle starts with its pen up, so nothing is drawn.\n",
     "nothing-drawn",
     {"kind", "message", "id", "arguments", "line", "column", "end_column", "hint", "note"}},
    {"wrong-turn.txt",
     "square.task",
     "p(2)\nf(100)\nri(90)\nf(100)\nri(45) f(100)\nri(90)\nf(100)\n",
     "wrong-turn.txt:5:8: note: Up to here it matches. Here the drawing leaves the target: f(100) "
     "on line 5.\n"
     "    5 | ri(45) f(100)\n"
     "      |        ^~~~~~\n"
     "wrong-turn.txt:5:1: note: Look at the turn before it: ri(45) on line 5.\n"
     "    5 | ri(45) f(100)\n"
     "      | ^~~~~~\n",
     "leaves-target",
     {"kind", "message", "id", "arguments", "line", "column", "end_column", "turn_line",
      "turn_column", "hint", "note"}},
    {"unfinished.txt",
     "house.task",
     "p(2)\nf(100)\nri(90)\nf(100)\nri(90)\nf(100)\n",
     "unfinished.txt:6:1: note: So far so good: the picture goes on after this command.\n"
     "    6 | f(100)\n"
     "      | ^~~~~~\n"
     "unfinished.txt:6:1: note: Most of what is missing is at the top.\n",
     "unfinished",
     {"kind", "message", "id", "arguments", "line", "column", "end_column", "hint", "note"}},
    {"empty.txt",
     "square.task",
     "",
     "empty.txt: note: Nothing is drawn: the program has no f, so the turtle never moves.\n"
     "empty.txt: note: f(100) draws a line 100 pixels long.\n",
     "nothing-drawn",
     {"kind", "message", "id", "arguments", "line", "column", "end_column", "hint", "note"}},
    {"shifted.txt",
     "square.task",
     "p(0)\nri(90)\nf(20)\nl(90)\np(2)\nf(100)\nri(90)\nf(100)\nri(90)\nf(100)\nri(90)\nf(100)\n",
     "shifted.txt:3:1: note: Your picture lies 20 px too far right.\n"
     "    3 | f(20)\n"
     "      | ^~~~~\n"
     "shifted.txt:3:1: note: Leave out the moves before the pen goes down: then it starts where "
     "the turtle stands.\n",
     "shifted",
     {"kind", "message", "id", "arguments", "line", "column", "end_column", "dx", "dy", "hint",
      "places", "note"}},
};

class DiagnosisFolder : public TempFolder {
 public:
  // Makes the tasks from the programs in the source tree, so a change to 02-square.txt or
  // 06-house.txt can change the diagnoses expected above. Both tasks must be written before a test
  // compares with them.
  DiagnosisFolder() {
    const std::string tasks = std::string(SOURCE_DIR) + "/tasks/";
    EXPECT_EQ(Render(*this, "--make-task -o square.task " + tasks + "02-square.txt").status, 0);
    EXPECT_EQ(Render(*this, "--make-task -o house.task " + tasks + "06-house.txt").status, 0);
    for (const Attempt& attempt : kAttempts) WriteBytes(*this / attempt.file, attempt.program);
  }
};

TEST(RendererCompare, DiagnosisFollowsTheVerdictAsTheChecksNotes) {
  DiagnosisFolder folder;
  for (const auto& attempt : kAttempts) {
    // One source for each run, so that everything after the first line of the output belongs to
    // its diagnosis.
    const auto result =
        Render(folder, std::string("--compare ") + attempt.task + " " + attempt.file);
    EXPECT_EQ(result.status, 1) << attempt.file;
    const std::string output = ReadBytes(folder / "stdout.txt");
    const std::string verdict = std::string(attempt.file) + ": not yet, the picture differs (";
    EXPECT_TRUE(output.starts_with(verdict)) << output;
    // The rest must be equal, not just contain the text, so a further note would fail. If there
    // were no line break at all, npos + 1 is 0 and the whole output would be compared.
    EXPECT_EQ(output.substr(output.find('\n') + 1), attempt.diagnosis) << attempt.file;
  }
}

// Beside a source that cannot be read, the others are still diagnosed; one that matches gets
// no diagnosis.
TEST(RendererCompare, JsonDiagnosisHasTheKindsValuesInOrder) {
  DiagnosisFolder folder;
  WriteBytes(folder / "square.txt", kSquare);
  std::string files;
  for (const auto& attempt : kAttempts) {
    // The house's attempt would be judged against the wrong target, so it stays out; the loop over
    // the sources below skips it in the same way.
    if (std::string(attempt.task) == "square.task") files += std::string(" ") + attempt.file;
  }
  const auto result = Render(
      folder, "--compare square.task --diagnostics-format=json missing.txt square.txt" + files);
  EXPECT_EQ(result.status, 1);
  // The ordered form keeps the keys as they were written. The plain nlohmann::json sorts them by
  // name, and the check of the keys' order would then say nothing about the renderer.
  const auto document = nlohmann::ordered_json::parse(ReadBytes(folder / "stdout.txt"));
  const auto& sources = document["sources"];
  EXPECT_EQ(sources[0]["error"], "Cannot open file missing.txt");
  EXPECT_FALSE(sources[0].contains("diagnosis"));
  EXPECT_TRUE(sources[1]["matches"].get<bool>());
  EXPECT_FALSE(sources[1].contains("diagnosis"));
  // Sources 0 and 1 are missing.txt and square.txt; the attempts begin after them.
  std::size_t at = 2;
  for (const auto& attempt : kAttempts) {
    if (std::string(attempt.task) != "square.task") continue;
    ASSERT_LT(at, sources.size());
    // The index moves on only here, after the filter, so it stays in step with the files as they
    // were given.
    const auto& diagnosis = sources[at++]["diagnosis"];
    EXPECT_EQ(diagnosis["kind"], attempt.kind) << attempt.file;
    std::vector<std::string> keys;
    for (const auto& [key, value] : diagnosis.items()) keys.push_back(key);
    EXPECT_EQ(keys, attempt.keys) << attempt.file;
    // The text's first note is the message at the place, the second the note.
    const std::string text = attempt.diagnosis;
    const std::string heading = text.substr(0, text.find('\n'));
    // An empty program has no line to point at: its "line" is there but null, and the text then
    // names the file alone, as in "empty.txt: note: ". Otherwise line and column follow, as in
    // "left.txt:3:1: note: ".
    const std::string place = diagnosis["line"].is_null()
                                  ? std::string(attempt.file) + ": note: "
                                  : std::string(attempt.file) + ":" +
                                        std::to_string(diagnosis["line"].get<int>()) + ":" +
                                        std::to_string(diagnosis["column"].get<int>()) + ": note: ";
    EXPECT_EQ(heading, place + diagnosis["message"].get<std::string>()) << attempt.file;
    // The line break at the end makes sure that the note's message is complete and not merely the
    // start of a longer one.
    EXPECT_NE(text.find(": note: " + diagnosis["note"]["message"].get<std::string>() + "\n"),
              std::string::npos)
        << attempt.file;
    EXPECT_TRUE(diagnosis["id"].is_string());
    EXPECT_TRUE(diagnosis["arguments"].is_object());
  }
  // Every turn of the mirrored square swapped, each at its word.
  const auto& mirrored = sources[2]["diagnosis"];
  EXPECT_EQ(mirrored["hint"], "ri(90)");
  // The square has three turns, one less than its sides. ASSERT, since the loop indexes all three.
  ASSERT_EQ(mirrored["places"].size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    // The turns stand on every second line: 3 + 2 * i gives 3, 5 and 7. The columns run from 1 to
    // 1 because only the letter l is replaced and its (90) stays.
    EXPECT_EQ(mirrored["places"][i],
              nlohmann::ordered_json(
                  {{"line", 3 + 2 * i}, {"column", 1}, {"end_column", 1}, {"text", "ri"}}));
  }
  EXPECT_EQ(sources[3]["diagnosis"]["degrees"], 90);
  // The move made before the pen went down, left out.
  const auto& shifted = sources[7]["diagnosis"];
  // The pupil turned right and moved 20 before the pen went down, so the shift is 20 across and 0
  // up or down.
  EXPECT_EQ(shifted["dx"], 20);
  EXPECT_EQ(shifted["dy"], 0);
  // The place is the whole of f(20), columns 1 to 5, with the last column counted in.
  EXPECT_EQ(shifted["places"],
            nlohmann::ordered_json::array(
                {{{"line", 3}, {"column", 1}, {"end_column", 5}, {"text", ""}}}));
  const auto& turn = sources[5]["diagnosis"];
  // In "ri(45) f(100)" the command f(100) begins at column 8 and its six characters end at 13. The
  // turn to look at is another place, on the same line at column 1.
  EXPECT_EQ(turn["end_column"], 13);
  EXPECT_EQ(turn["turn_line"], 5);
  EXPECT_EQ(turn["turn_column"], 1);
  EXPECT_EQ(turn["arguments"], nlohmann::ordered_json({{"command", "f(100)"}, {"line", 5}}));
}

// The page's tags closed in order, the void ones (meta, img) never.
// Read by plain search: a regular expression over an image's tens of kilobytes of base64
// recurses past the stack.
bool TagsBalance(const std::string& page) {
  // The tags still open, the innermost last. Each closing tag must name the last one, so
  // <p><b></p></b> fails although its tags come in pairs.
  std::vector<std::string> open;
  for (std::size_t at = page.find('<'); at != std::string::npos; at = page.find('<', at + 1)) {
    std::size_t name = at + 1;
    const bool closing = name < page.size() && page[name] == '/';
    if (closing) ++name;
    std::size_t end = name;
    // Digits belong to a name for the sake of h1 and h2. The casts are needed because a byte of
    // Czech text may be negative as a char, and islower and isdigit are undefined for such values.
    while (end < page.size() && (std::islower(static_cast<unsigned char>(page[end])) ||
                                 std::isdigit(static_cast<unsigned char>(page[end])))) {
      ++end;
    }
    if (end == name) continue;  // "<!DOCTYPE", or a '<' in text
    const std::string tag = page.substr(name, end - name);
    // A tag that is cut off before its '>' spoils the page, whatever else is on it.
    if (page.find('>', end) == std::string::npos) return false;
    if (tag == "meta" || tag == "img") continue;
    if (!closing) {
      open.push_back(tag);
    } else if (open.empty() || open.back() != tag) {
      return false;
    } else {
      open.pop_back();
    }
  }
  // Whatever is left was opened and never closed.
  return open.empty();
}

// The first picture after `from` on the page (a data: URI of a PNG or a BMP): its side and how
// far its ink reaches across.
struct ThumbnailInk {
  int Width = 0;
  int Height = 0;
  // From the leftmost inked column to the rightmost, both counted; 0 for a picture without ink.
  int InkWidth = 0;
};

ThumbnailInk InkOfPictureAfter(const std::string& page, std::size_t from) {
  const std::string imageStart = "<img src=\"data:image/";
  // Steps over the fixed start to the type's name. A picture has to follow `from`, since the
  // result of the search is used as it is.
  const std::size_t type = page.find(imageStart, from) + imageStart.size();
  const std::size_t data = page.find(";base64,", type);
  // The 8 is the length of ";base64,": the data starts after it and ends before the closing quote.
  // Text that does not decode becomes an empty list of bytes.
  const auto bytes = DecodeBase64(page.substr(data + 8, page.find('"', data) - data - 8))
                         .value_or(std::vector<unsigned char>{});
  // One entry for each pixel, row after row, so entry i lies in column i % Width. Both branches
  // below must fill it in this order.
  std::vector<bool> inked;
  ThumbnailInk ink;
  // The kind is read from the page itself. A picture that is not a BMP leaves all sizes at 0 where
  // PNG is not built in.
  if (page.compare(type, 3, "bmp") == 0) {
    const auto picture = ReadBmp(bytes);
    if (!picture) return ink;
    ink.Width = picture->Width();
    ink.Height = picture->Height();
    for (int y = 0; y < ink.Height; ++y) {
      for (int x = 0; x < ink.Width; ++x) inked.push_back(picture->Pixel(x, y) != clWhite);
    }
  } else {
#if defined(TURTLEDRAW_EXPORT)
    const DecodedPng picture = DecodePng(bytes);
    ink.Width = picture.Width;
    ink.Height = picture.Height;
    // The decoded PNG holds pixels in another form than the BMP's colours, so white is converted
    // before it is compared.
    for (TPixel pixel : picture.Pixels) inked.push_back(pixel != ColorToPixel(clWhite));
#endif
  }
  // Start values that any inked column replaces. If none does, right stays below left and the
  // width is 0. Without pixels the loop does not run, so there is no division by a width of 0.
  int left = ink.Width, right = -1;
  for (int i = 0; i < static_cast<int>(inked.size()); ++i) {
    if (!inked[i]) continue;
    left = std::min(left, i % ink.Width);
    right = std::max(right, i % ink.Width);
  }
  // Both ends count: ink from column 10 to column 12 is 3 wide.
  ink.InkWidth = right < left ? 0 : right - left + 1;
  return ink;
}

TEST(RendererCompare, ReportPageHasEverySourceThoseNeedingHelpFirst) {
  CompareFolder folder;
  // The unknown command rt(90) after a complete square gives a finding but adds no ink, so this
  // source matches and still needs a look.
  WriteBytes(folder / "faulty.txt", std::string(kSquare) + " rt(90)");
  WriteBytes(folder / "bare.txt", "p(2) f(100)");
  // One run writes both forms, the document to standard output and the page to its file, so the
  // order on the page can be checked against the numbers in the document.
  const auto result = Render(folder,
                             "--compare square.task --diagnostics-format=json --report class.html "
                             "same.txt smaller.txt faulty.txt missing.txt bare.txt turned.txt");
  EXPECT_EQ(result.status, 1);
  const std::string page = ReadBytes(folder / "class.html");
  EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\n<html lang=\"en\">")) << page.substr(0, 100);
  EXPECT_TRUE(TagsBalance(page));
  // It opens with how many match: same.txt and faulty.txt, whose finding draws nothing.
  EXPECT_NE(page.find("</h1>\n<p class=\"count\">2 of 6 match</p>"), std::string::npos);
  // The one that could not be read; those that differ, the larger difference first; those that
  // match, the one with a finding first.
  std::vector<std::pair<std::uint64_t, std::string>> differing;
  const auto document = nlohmann::json::parse(ReadBytes(folder / "stdout.txt"));
  for (const auto& source : document["sources"]) {
    if (source.contains("matches") && !source["matches"].get<bool>()) {
      differing.emplace_back(
          source["missing"].get<std::uint64_t>() + source["extra"].get<std::uint64_t>(),
          source["name"]);
    }
  }
  // Sorting through the reverse iterators puts the largest first.
  std::sort(differing.rbegin(), differing.rend());
  std::vector<std::string> expected = {"missing.txt"};
  for (const auto& [size, name] : differing) expected.push_back(name);
  expected.insert(expected.end(), {"faulty.txt", "same.txt"});
  ASSERT_EQ(differing.size(), 3u);
  // Two equal differences would leave their order on the page open, so the test insists that the
  // three sizes are distinct before it compares the order.
  ASSERT_NE(differing[0].first, differing[1].first);
  ASSERT_NE(differing[1].first, differing[2].first);
  std::vector<std::string> names;
  // A regular expression will do here, because a heading's text is short and ends at the next '<'.
  const std::regex heading("<h2>([^<]*)</h2>");
  for (auto at = std::sregex_iterator(page.begin(), page.end(), heading);
       at != std::sregex_iterator(); ++at) {
    names.push_back((*at)[1]);
  }
  EXPECT_EQ(names, expected);
  EXPECT_NE(page.find("The check has 1 finding."), std::string::npos);
  // Two pictures for each source that could be drawn, each a whole image file. Found by plain
  // search: a regular expression over tens of kilobytes of base64 recurses past the stack.
  const std::string imageStart = "<img src=\"data:image/";
  int images = 0;
  // Each round looks at one picture; the count goes up together with the step to the next.
  for (std::size_t at = page.find(imageStart); at != std::string::npos;
       at = page.find(imageStart, at + 1), ++images) {
    const std::size_t type = at + imageStart.size();
    const std::size_t data = page.find(";base64,", type);
    const std::size_t end = page.find('"', data);
    ASSERT_NE(end, std::string::npos);
    const std::string kind = page.substr(type, data - type);
    ASSERT_TRUE(kind == "png" || kind == "bmp") << kind;
    const auto bytes = DecodeBase64(page.substr(data + 8, end - data - 8));
    ASSERT_TRUE(bytes.has_value());
    // The first bytes of a PNG or a BMP file, which must fit the type that the page gives for it.
    const std::string start(kind == "png" ? "\x89PNG" : "BM");
    EXPECT_EQ(std::string(bytes->begin(), bytes->begin() + start.size()), start);
  }
  // Six sources less missing.txt, which could not be drawn, make five with two pictures each.
  EXPECT_EQ(images, 10);
}

// A diagnosis draws changed programs in the renderer's private folder: the command file kept
// is the pupil's own program's, and nothing is left behind.
TEST(RendererCompare, ChangedProgramsAreDrawnInThePrivateFolder) {
  DiagnosisFolder folder;
  // An empty folder of the test's own for temporary files, so that anything the renderer leaves
  // there can be counted.
  std::filesystem::create_directory(folder / "tmp");
  const std::string mirrored = "p(2)\nf(100)\nl(90)\nf(100)\nl(90)\nf(100)\nl(90)\nf(100)\n";
  WriteBytes(folder / "mirrored.txt", mirrored);
  // A mirrored square is chosen because its diagnosis proposes swapped turns, and the file kept
  // must not be that of a changed program.
  EXPECT_EQ(Render(folder, "--compare square.task --keep-command-file kept.txt mirrored.txt",
                   "TMPDIR=" + folder / "tmp" + " " TURTLE_RENDER)
                .status,
            1);
  // The same program drawn without a comparison gives the command file to measure against.
  EXPECT_EQ(Render(folder, "--keep-command-file alone.txt -o alone.bmp mirrored.txt").status, 0);
  EXPECT_EQ(ReadBytes(folder / "kept.txt"), ReadBytes(folder / "alone.txt"));
  EXPECT_EQ(ReadBytes(folder / "mirrored.txt"), mirrored);
  // The distance to the default iterator, which marks the end, is the number of entries left.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "tmp"), {}), 0);
}

// Each picture that does not match has its diagnosis under its verdict, with the line it points
// at; in Czech too, where the page opens with "Sedí".
TEST(RendererCompare, ReportPageShowsEachDiagnosisUnderItsVerdict) {
  DiagnosisFolder folder;
  WriteBytes(folder / "square.txt", kSquare);
  std::string files;
  for (const auto& attempt : kAttempts) {
    if (std::string(attempt.task) == "square.task") files += std::string(" ") + attempt.file;
  }
  // Eight sources are given: the square, missing.txt and the six attempts at the square. Only the
  // square matches, so both languages count 1 of 8.
  const struct {
    const char* program;
    const char* count;
    const char* line;      // the place's words, with {line} for its number
    const char* findings;  // of the square, which has none
  } languages[] = {
      {TURTLE_RENDER, "1 of 8 matches", "line {line}", "The check has 0 findings."},
      {"LANG=cs_CZ.UTF-8 " TURTLE_RENDER, "Sedí 1 z 8", "řádek {line}",
       "Kontrola ohlásila 0 nálezů."},
  };
  for (const auto& language : languages) {
    Render(folder,
           "--compare square.task --diagnostics-format=json --report class.html square.txt "
           "missing.txt" +
               files,
           language.program);
    const std::string page = ReadBytes(folder / "class.html");
    EXPECT_TRUE(TagsBalance(page));
    EXPECT_NE(page.find(std::string("<p class=\"count\">") + language.count + "</p>"),
              std::string::npos)
        << language.count;
    // The end of the list follows directly, so this entry must be the last: the square is the only
    // match, and matches come after all the others.
    EXPECT_NE(page.find(std::string("<p>") + language.findings + "</p>\n</li>\n</ol>"),
              std::string::npos)
        << language.findings;
    const auto document = nlohmann::json::parse(ReadBytes(folder / "stdout.txt"));
    int diagnosed = 0;
    for (const auto& source : document["sources"]) {
      const std::string verdict = "<p>" + source.value("message", "") + "</p>\n";
      if (!source.contains("diagnosis")) {
        // A source without a diagnosis must not have one under its verdict on the page either.
        EXPECT_EQ(page.find(verdict + "<p class=\"diagnosis\">"), std::string::npos);
        continue;
      }
      ++diagnosed;
      const auto& diagnosis = source["diagnosis"];
      // Built from the document's own words, so page and JSON must agree in each language. The
      // verdict is part of the text searched for, which ties the diagnosis to its place right
      // below.
      std::string expected =
          verdict + "<p class=\"diagnosis\">" + diagnosis["message"].get<std::string>();
      // The empty program has no line, so its diagnosis stands without a place.
      if (!diagnosis["line"].is_null()) {
        std::string place = language.line;
        place.replace(place.find("{line}"), 6, std::to_string(diagnosis["line"].get<int>()));
        expected += " <span class=\"place\">" + place + "</span>";
      }
      expected +=
          "</p>\n<p class=\"note\">" + diagnosis["note"]["message"].get<std::string>() + "</p>\n";
      EXPECT_NE(page.find(expected), std::string::npos) << expected;
    }
    // Makes sure that the loop met all six attempts, since a source without a diagnosis is passed
    // over above.
    EXPECT_EQ(diagnosed, 6);
  }
  // The square, 100 pixels of 700, is seen whole and large: its drawn part, 140 pixels with the
  // margin, fills the thumbnail, where a quarter of the picture would leave it 25 pixels.
  const std::string page = ReadBytes(folder / "class.html");
  // The page is the one of the last round, in Czech; a file's name in its heading is the same in
  // both languages.
  const ThumbnailInk square = InkOfPictureAfter(page, page.find("<h2>square.txt</h2>"));
  EXPECT_EQ(square.Width, 175);
  EXPECT_EQ(square.Height, 175);
  // 100 * 175 / 140 is 125, and 103 * 175 / 140 is 128 in whole numbers, the 3 leaving room for
  // the pen's width. With 2 pixels either way for the scaling, the ink may be 123 to 130 wide.
  EXPECT_GE(square.InkWidth, 100 * 175 / 140 - 2);
  EXPECT_LE(square.InkWidth, 103 * 175 / 140 + 2);
}

}  // namespace
