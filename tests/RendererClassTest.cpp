// turtle-render --compare with a whole class as a SOURCE, a ZIP or a folder: each pupil's
// programs judged, the best first, named by pupil and file; the rest listed; nothing written
// beside the teacher's files.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "support/RunRenderer.h"
#include "support/TempFolder.h"
#include "support/ZipBuilder.h"

namespace {

// Every test makes its task from this text, so a pupil's file that holds it must match. Three
// turns are enough for four sides, since a turn after the last side would draw nothing.
const char kSquare[] = "p(2) f(100) ri(90) f(100) ri(90) f(100) ri(90) f(100)";
// The 5 degrees come before the first side and so tilt the whole square: no side but the shared
// corner stays on the target.
const char kSquareTurned[] = "ri(5) p(2) f(100) ri(90) f(100) ri(90) f(100) ri(90) f(100)";
// Starting from the same corner, the first and last sides lie on the target's while the other two
// fall 10 pixels inside it.
const char kSquareSmaller[] = "p(2) f(90) ri(90) f(90) ri(90) f(90) ri(90) f(90)";

// Lists folders as well as files, at every depth and relative to the folder, so that two listings
// can be compared as sets whatever order the file system gives.
std::set<std::string> FilesIn(const std::filesystem::path& folder) {
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    files.insert(std::filesystem::relative(entry.path(), folder).string());
  return files;
}

// One line per source of the JSON document: "pupil #participant, file: verdict".
std::vector<std::string> Verdicts(const std::string& json) {
  std::vector<std::string> lines;
  const nlohmann::json document = nlohmann::json::parse(json);
  for (const auto& source : document["sources"]) {
    // The first key found decides: "matches" before "not_judged", and a source with neither counts
    // as an error, without a look at its other keys.
    const std::string verdict = source.contains("matches")
                                    ? (source["matches"].get<bool>() ? "matches" : "differs")
                                : source.contains("not_judged") ? "not judged"
                                                                : "error";
    lines.push_back(source.value("pupil", std::string("?")) + " #" +
                    source.value("participant", std::string()) + ", " +
                    source.value("file", source["name"].get<std::string>()) + ": " + verdict);
  }
  return lines;
}

struct ClassCase {
  const char* What;
  std::vector<ZipMember> Members;
  // Null for a plain archive; otherwise the test hands MakeZip a password along with the options.
  const char* ZipOptions;
  int Status;
  // Compared as a whole vector, so the order of the lines is checked as well as their words.
  std::vector<std::string> Verdicts;
};

TEST(RendererClass, JudgesEachPupilsProgramsTheBestFirst) {
  // The status is about pupils, not files: Petr's b.txt differs, yet his matching c is enough for
  // 0, while Eva, with no match at all, makes the first case 1.
  const ClassCase cases[] = {
      {"Moodle's download",
       {{"Jan Novák_101_assignsubmission_file_/mensi.txt", kSquareSmaller},
        {"Jan Novák_101_assignsubmission_file_/ctverec.txt", kSquare},
        {"Eva Malá_102_assignsubmission_file/soubor.txt", kSquareTurned},
        {"Eva Malá_102_assignsubmission_file/foto.png", "\x89PNG"}},
       nullptr,
       1,
       {"Jan Novák #101, ctverec.txt: matches", "Jan Novák #101, mensi.txt: differs",
        "Eva Malá #102, soubor.txt: differs", "Eva Malá #102, foto.png: not judged"}},
      {"every pupil with a match",
       {{"Anna/a.txt", kSquare}, {"Petr/b.txt", kSquareTurned}, {"Petr/c", kSquare}},
       nullptr,
       0,
       {"Anna #, a.txt: matches", "Petr #, c: matches", "Petr #, b.txt: differs"}},
      {"names that climb out of the folder",
       {{"../../ven.txt", kSquare}, {"/tmp/koren.txt", kSquare}},
       nullptr,
       0,
       {"ven #, ven.txt: matches", "tmp #, koren.txt: matches"}},
      {"an encrypted archive",
       {{"Jan/a.txt", kSquare}},
       "zip:encryption=zipcrypt",
       1,
       {"? #, Jan/a.txt: not judged"}},
  };
  for (const ClassCase& example : cases) {
    SCOPED_TRACE(example.What);
    TempFolder folder;
    WriteBytes(folder / "square.txt", kSquare);
    ASSERT_EQ(Render(folder, "--make-task -o square.task square.txt").status, 0);
    WriteBytes(folder / "class.zip", MakeZip(example.Members, example.ZipOptions,
                                             example.ZipOptions ? "heslo" : nullptr));
    // Taken after the task and the archive are written, so whatever is new later comes from the
    // comparison. The two output files are left out of both listings because each run of the
    // renderer writes them.
    std::set<std::string> before = FilesIn(folder.Path());
    before.erase("stdout.txt");
    before.erase("stderr.txt");
    const auto result = Render(folder, "--compare square.task --diagnostics-format=json class.zip");
    EXPECT_EQ(result.status, example.Status) << result.errors;
    EXPECT_EQ(Verdicts(ReadBytes(folder / "stdout.txt")), example.Verdicts);
    std::set<std::string> after = FilesIn(folder.Path());
    after.erase("stdout.txt");
    after.erase("stderr.txt");
    EXPECT_EQ(after, before);
    // FilesIn sees nothing above the folder, so a member that climbed out of it has to be looked
    // for here.
    EXPECT_FALSE(std::filesystem::exists(folder.Path().parent_path() / "ven.txt"));
  }
}

TEST(RendererClass, AFolderIsAClassAndTheTextNamesPupilAndFile) {
  TempFolder folder;
  WriteBytes(folder / "square.txt", kSquare);
  ASSERT_EQ(Render(folder, "--make-task -o square.task square.txt").status, 0);
  std::filesystem::create_directories(folder.Path() / "trida" / "Anna");
  std::filesystem::create_directories(folder.Path() / "trida" / "Petr");
  WriteBytes(folder / "trida/Anna/soubor.txt", kSquare);
  WriteBytes(folder / "trida/Petr/soubor.txt", kSquareTurned);
  // Not a program, so it must be listed with a reason and get no verdict.
  WriteBytes(folder / "trida/Petr/zadani.docx", "PK");
  const auto result = Render(folder, "--compare square.task --report page.html trida");
  // Petr's only program differs, which makes the status 1 although Anna's matches.
  EXPECT_EQ(result.status, 1) << result.errors;
  const std::string text = ReadBytes(folder / "stdout.txt");
  EXPECT_NE(text.find("Anna, soubor.txt: done, the picture matches"), std::string::npos) << text;
  EXPECT_NE(text.find("Petr, soubor.txt: not yet, the picture differs"), std::string::npos) << text;
  EXPECT_NE(text.find("Petr, zadani.docx: this file is no program, so it is not judged."),
            std::string::npos)
      << text;
  const std::string page = ReadBytes(folder / "page.html");
  EXPECT_NE(page.find("Anna, soubor.txt"), std::string::npos);
}

TEST(RendererClass, ThePageShowsTheParticipantNumber) {
  TempFolder folder;
  WriteBytes(folder / "square.txt", kSquare);
  ASSERT_EQ(Render(folder, "--make-task -o square.task square.txt").status, 0);
  // The folder's name carries both parts: "Jan Novák" before the first underscore and 101 after
  // it. The page must show them as "Jan Novák (101)", where the JSON document keeps the number
  // apart as "participant".
  WriteBytes(folder / "class.zip",
             MakeZip({{"Jan Novák_101_assignsubmission_file_/ctverec.txt", kSquare}}));
  ASSERT_EQ(Render(folder, "--compare square.task --report page.html class.zip").status, 0);
  EXPECT_NE(ReadBytes(folder / "page.html").find("Jan Novák (101), ctverec.txt"),
            std::string::npos);
}

}  // namespace
