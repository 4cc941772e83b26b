// turtle-render --compare LESSON CLASS: each pupil's files against a lesson of three tasks, a
// file counting for the task it matches by picture, else for the task its name begins with,
// and the table of pupils and tasks in the text and JSON reports, the class's page and the
// results table read back as a spreadsheet would.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/RunRenderer.h"
#include "support/TempFolder.h"
#include "support/ZipBuilder.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// These programs are told apart by their drawn picture. Files in the class carry the same commands
// under unrelated names, such as kSquare in "pokus.txt", so a change here changes which task those
// files match.
const char kSquare[] = "p(2) f(100) ri(90) f(100) ri(90) f(100) ri(90) f(100)";
const char kHook[] = "p(2) ri(90) f(150) ri(90) f(50)";
// It is kHook with both ri(90) turned into l(90), so the same lengths are drawn to the other side.
// The reports must then name the difference "mirrored" instead of giving a plain mismatch.
const char kHookMirrored[] = "p(2) l(90) f(150) l(90) f(50)";
const char kTriangle[] = "p(3) c(255,0,0) f(120) ri(120) f(120) ri(120) f(120)";
// The stroke matches none of the three pictures, so the file's name alone decides where it counts:
// "square-1.txt" goes to the square, "Triangle 2.txt" to the triangle and "obrazek.txt" to no
// task.
const char kStroke[] = "p(2) f(50)";

// The lesson "shapes": a square, a hook ("Hák") and a red triangle, and a class in Moodle's
// download, one pupil's files for each way a file counts or does not.
struct LessonClass {
  // The checks here are EXPECTs because gtest's ASSERTs return from the function, which a
  // constructor does not allow. If a command fails, the setup goes on and the test reports the
  // failure along with its own.
  LessonClass() {
    WriteBytes(folder / "square.txt", kSquare);
    WriteBytes(folder / "hook.txt", kHook);
    WriteBytes(folder / "triangle.txt", kTriangle);
    // The order matters twice. The three task files must exist before --make-lesson reads them,
    // and the order in which it names them is the lesson's order, so square, hook and triangle are
    // tasks 0, 1 and 2 in the tests' indexes.
    for (const char* command :
         {"--make-task --id square --title-cs Čtverec --title-en Square -o square.task square.txt",
          "--make-task --id hook --title-cs Hák --title-en Hook -o hook.task hook.txt",
          "--make-task --id triangle --title-cs Trojúhelník --title-en Triangle -o triangle.task "
          "triangle.txt",
          "--make-lesson --id shapes -o shapes.lesson square.task hook.task triangle.task"}) {
      EXPECT_EQ(Render(folder, command).status, 0) << command;
    }
    // The folder names give the pupil and the participant number: "Anna Malá_101_..." is told as
    // "Anna Malá (101)". The pupils stand here as Anna, Petr, Eva while the tests expect Anna,
    // Eva, Petr, so the reports have to sort them. "hak.txt" lacks the accent of the title "Hák"
    // and must still count for the hook.
    WriteBytes(folder / "7A.zip",
               MakeZip({// by picture whatever the names, and a near miss by the Czech title
                        {"Anna Malá_101_assignsubmission_file_/pokus.txt", kSquare},
                        {"Anna Malá_101_assignsubmission_file_/hak.txt", kHookMirrored},
                        {"Anna Malá_101_assignsubmission_file_/moje.txt", kTriangle},
                        // a match by picture over a near one by the id; a file that counts for none
                        {"Petr Vlk_102_assignsubmission_file_/square-1.txt", kStroke},
                        {"Petr Vlk_102_assignsubmission_file_/kresba.txt", kSquare},
                        {"Petr Vlk_102_assignsubmission_file_/obrazek.txt", kStroke},
                        // the English title, and a task without a file
                        {"Eva Dub_103_assignsubmission_file_/Triangle 2.txt", kStroke},
                        {"Eva Dub_103_assignsubmission_file_/zadani.docx", "PK"}}));
  }
  // The programs, tasks, lesson and class lie in this one folder, and the tests write their
  // reports beside them. Each test makes its own LessonClass, so none sees another's output.
  TempFolder folder;
};

// The script, the path and the file name stand in single quotes for the shell, so none of them may
// hold one. Each call overwrites python.json, which is why it is parsed before returning. When the
// script fails, python.json is left empty and the parse throws, so the test fails there too.
nlohmann::json ReadByPython(const TempFolder& folder, const std::string& script,
                            const std::string& file) {
  const std::string command = "cd '" + folder.Path().string() + "' && python3 -c '" + script +
                              "' '" + file + "' > python.json";
  EXPECT_EQ(std::system(command.c_str()), 0) << script;
  return nlohmann::json::parse(ReadBytes(folder / "python.json"));
}

// "utf-8-sig" drops a byte order mark if there is one, so the first header compares equal with or
// without it. newline="" leaves the line ends to the csv module, as Python asks. The separator is
// put between double quotes in the script, which suits the comma and semicolon used here.
Rows CsvRows(const TempFolder& folder, const std::string& file, char separator) {
  const std::string script =
      "import csv, json, sys\n"
      "with open(sys.argv[1], encoding=\"utf-8-sig\", newline=\"\") as f:\n"
      "    print(json.dumps(list(csv.reader(f, delimiter=\"" +
      std::string(1, separator) + "\"))))\n";
  return ReadByPython(folder, script, file).get<Rows>();
}

TEST(RendererLessonClass, EachTaskHasItsFileAndItsResultInTheJsonReport) {
  LessonClass lesson;
  // Status 1 is the normal end of this run: the class was judged, but some files do not match.
  // Refused runs end with 2 in the tests below.
  ASSERT_EQ(
      Render(lesson.folder, "--compare shapes.lesson --diagnostics-format=json 7A.zip").status, 1);
  const auto report = nlohmann::json::parse(ReadBytes(lesson.folder / "stdout.txt"));
  const auto& table = report["lesson"];
  ASSERT_EQ(table["tasks"].size(), 3u);
  // The whole object is compared, so a further key in a task's entry would fail here as well as a
  // wrong title. The title is a single string, the English one in this run.
  EXPECT_EQ(table["tasks"][1], (nlohmann::json{{"id", "hook"}, {"title", "Hook"}}));
  // The pointers may be null, which stands for a JSON null in the report; they must not be made
  // into a std::string without that check.
  struct Cell {
    const char* result;
    const char* file;  // nullptr: none
    const char* kind;  // nullptr: none
  };
  struct Row {
    const char* pupil;
    std::size_t solved;
    std::vector<Cell> cells;
  };
  // by name in the rows; each task's cell in the lesson's order
  const std::vector<Row> expected = {
      {"Anna Malá",
       2,
       {{"matches", "pokus.txt", nullptr},
        {"differs", "hak.txt", "mirrored"},
        {"matches", "moje.txt", nullptr}}},
      {"Eva Dub",
       0,
       {{"no-file", nullptr, nullptr},
        {"no-file", nullptr, nullptr},
        {"differs", "Triangle 2.txt", "unfinished"}}},
      {"Petr Vlk",
       1,
       {{"matches", "kresba.txt", nullptr},
        {"no-file", nullptr, nullptr},
        {"no-file", nullptr, nullptr}}},
  };
  // This stops the test on a wrong count, since the loop would otherwise index pupils that the
  // report does not have.
  ASSERT_EQ(table["pupils"].size(), expected.size());
  for (std::size_t row = 0; row < expected.size(); ++row) {
    const auto& pupil = table["pupils"][row];
    EXPECT_EQ(pupil["pupil"], expected[row].pupil);
    // Only matches count as solved. Anna has files for all three tasks but 2 solved, because her
    // hook is mirrored.
    EXPECT_EQ(pupil["solved"], expected[row].solved) << expected[row].pupil;
    for (std::size_t task = 0; task < 3; ++task) {
      const auto& cell = pupil["tasks"][task];
      const Cell& want = expected[row].cells[task];
      const std::string where = std::string(expected[row].pupil) + " " + std::to_string(task);
      // The cells must follow the order of table["tasks"], so a reader can pair them by position
      // as well as by id.
      EXPECT_EQ(cell["task"], table["tasks"][task]["id"]) << where;
      EXPECT_EQ(cell["result"], want.result) << where;
      // A default-made json is null, so a cell without a file must hold null and not an empty
      // string. Both branches are json because the conditional needs one common type.
      EXPECT_EQ(cell["file"], want.file ? nlohmann::json(want.file) : nlohmann::json()) << where;
      EXPECT_EQ(cell["kind"], want.kind ? nlohmann::json(want.kind) : nlohmann::json()) << where;
    }
  }
  // each file told once, against the task it counts for, or as counting for none
  std::map<std::string, nlohmann::json> told;
  // The sources are keyed by their full name, which is the pupil, the file and, where it counts
  // for a task, the task's title in brackets. A missing or differently built name makes at() throw
  // below, which fails the test.
  for (const auto& source : report["sources"]) told[source["name"]] = source;
  // Petr's stroke still counts for the square by its name and is told as not matching, though the
  // table's cell shows "kresba.txt". The match by picture wins the cell but does not hide the
  // other file from the sources.
  EXPECT_EQ(told.at("Petr Vlk, square-1.txt (Square)")["task"], "square");
  EXPECT_EQ(told.at("Petr Vlk, square-1.txt (Square)")["matches"], false);
  EXPECT_EQ(told.at("Petr Vlk, kresba.txt (Square)")["matches"], true);
  EXPECT_EQ(told.at("Anna Malá, moje.txt (Triangle)")["task"], "triangle");
  EXPECT_TRUE(told.at("Petr Vlk, obrazek.txt")["not_judged"].get<std::string>().ends_with(
      "so it counts for none."));
  // The document is no program, yet it is listed with the reason it was not judged, so Eva's
  // handed-in file does not vanish from the report.
  EXPECT_TRUE(told.at("Eva Dub, zadani.docx").contains("not_judged"));
}

// The columns are as wide as their longest text plus two spaces, counted in characters and not
// bytes. "Anna Malá (101)" has 15 characters, so "Square" begins after 17, and "✓" takes one place
// though it is three bytes in UTF-8. Whatever stands before the table is left unchecked but
// printed on a failure.
TEST(RendererLessonClass, TheTextReportEndsWithTheTable) {
  LessonClass lesson;
  ASSERT_EQ(Render(lesson.folder, "--compare shapes.lesson 7A.zip").status, 1);
  const std::string text = ReadBytes(lesson.folder / "stdout.txt");
  EXPECT_TRUE(
      text.ends_with("\n"
                     "Pupil            Square   Hook      Triangle    Solved\n"
                     "Anna Malá (101)  ✓        mirrored  ✓           2/3\n"
                     "Eva Dub (103)    no file  no file   unfinished  0/3\n"
                     "Petr Vlk (102)   ✓        no file   no file     1/3\n"))
      << text;
}

// The solved column holds the bare count, "2" and not the text report's "2/3", so a spreadsheet
// can calculate with it. The participant number has a column of its own instead of brackets after
// the name.
TEST(RendererLessonClass, TheResultsHaveAColumnPerTaskInTheLanguage) {
  LessonClass lesson;
  ASSERT_EQ(Render(lesson.folder, "--compare shapes.lesson --results en.csv 7A.zip").status, 1);
  EXPECT_EQ(CsvRows(lesson.folder, "en.csv", ','),
            (Rows{{"Name", "Participant number", "Square", "Hook", "Triangle", "Solved"},
                  {"Anna Malá", "101", "✓", "mirrored", "✓", "2"},
                  {"Eva Dub", "103", "no file", "no file", "unfinished", "0"},
                  {"Petr Vlk", "102", "✓", "no file", "no file", "1"}}));
  // The third argument is the command to run, here with LANG set for this run. The two literals
  // are joined by the compiler, so TURTLE_RENDER has to be a string literal for this to build.
  ASSERT_EQ(Render(lesson.folder, "--compare shapes.lesson --results cs.csv 7A.zip",
                   "LANG=cs_CZ.UTF-8 " TURTLE_RENDER)
                .status,
            1);
  // The Czech table is separated by semicolons. Read with a comma, its rows would not split into
  // the columns indexed below.
  const Rows czech = CsvRows(lesson.folder, "cs.csv", ';');
  // One header and three pupils; the indexes below rely on it. Row 1 is Anna and row 2 is Eva, as
  // in the English table.
  ASSERT_EQ(czech.size(), 4u);
  EXPECT_EQ(czech[0][2], "Čtverec");
  EXPECT_EQ(czech[0][4], "Trojúhelník");
  EXPECT_EQ(czech[1][3], "zrcadlově");
  EXPECT_EQ(czech[2][2], "žádný soubor");
}

TEST(RendererLessonClass, ThePageShowsTheTableAboveThePrograms) {
  LessonClass lesson;
  ASSERT_EQ(Render(lesson.folder, "--compare shapes.lesson --report class.html 7A.zip").status, 1);
  const std::string page = ReadBytes(lesson.folder / "class.html");
  const std::size_t table = page.find("<table class=\"lesson\">");
  // The position must be a real one before it is compared, because npos is the largest value of
  // its type.
  ASSERT_NE(table, std::string::npos);
  EXPECT_LT(table, page.find("<ol>"));
  // The cell shows the result, while the name of the file behind it is in the title attribute. The
  // class attribute holds the result's kind, "matches" or "differs", and the more exact "mirrored"
  // is the visible text.
  EXPECT_NE(page.find("<tr><th>Anna Malá (101)</th><td class=\"matches\" title=\"pokus.txt\">✓</td>"
                      "<td class=\"differs\" title=\"hak.txt\">mirrored</td>"),
            std::string::npos);
  // This file is not in the table, where "kresba.txt" has the cell, but it must still have its own
  // heading among the programs.
  EXPECT_NE(page.find("<h2>Petr Vlk (102), square-1.txt (Square)</h2>"), std::string::npos);
}

// The grade is all or nothing: with --points 8, three tasks of three give 8, while one of three
// gives 0 and no share of the points. What was solved is told in the feedback comment instead.
TEST(RendererLessonClass, MoodlesGradeIsTheMatchsWhereEveryTaskIsSolved) {
  LessonClass lesson;
  // A class of its own is needed because nobody in LessonClass solves all three tasks. Zdena's
  // files are named a, b and c, so only their pictures can lead them to the tasks.
  WriteBytes(lesson.folder / "all.zip",
             MakeZip({{"Anna Malá_101_assignsubmission_file_/pokus.txt", kSquare},
                      {"Anna Malá_101_assignsubmission_file_/hak.txt", kHookMirrored},
                      {"Zdena Nová_104_assignsubmission_file_/a.txt", kTriangle},
                      {"Zdena Nová_104_assignsubmission_file_/b.txt", kHook},
                      {"Zdena Nová_104_assignsubmission_file_/c.txt", kSquare}}));
  // These are the cells after the full name, the same for both pupils. The date is quoted because
  // it holds commas. The empty cell after the status is the grade, column 4, and the empty one at
  // the end is the feedback, column 10.
  const std::string row =
      ",x@skola.cz,\"Submitted for grading\",,10.00,Yes,\"Thursday, 17 December 2026, 8:02 "
      "PM\",,-,\n";
  WriteBytes(lesson.folder / "worksheet.csv",
             "Identifier,\"Full name\",\"Email address\",Status,Grade,\"Maximum Grade\",\"Grade "
             "can be changed\",\"Last modified (submission)\",\"Online text\",\"Last modified "
             "(grade)\",\"Feedback comments\"\n\"Participant 101\",\"Anna Malá\"" +
                 row + "\"Participant 104\",\"Zdena Nová\"" + row);
  ASSERT_EQ(Render(lesson.folder,
                   "--compare shapes.lesson --moodle-worksheet worksheet.csv --moodle-grades "
                   "grades.csv --points 8 all.zip")
                .status,
            1);
  const Rows rows = CsvRows(lesson.folder, "grades.csv", ',');
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1][4], "0");
  // The comment names the tasks in the lesson's order and includes the one without a file, so the
  // pupil sees what is left to do.
  EXPECT_EQ(rows[1][10], "Tasks solved: 1 of 3. Square: ✓. Hook: mirrored. Triangle: no file.");
  EXPECT_EQ(rows[2][4], "8");
  EXPECT_EQ(rows[2][10], "Tasks solved: 3 of 3. Square: ✓. Hook: ✓. Triangle: ✓.");
}

// The first file is the lesson cut in half, so its JSON is never closed; the second is valid JSON
// with the right format name but no tasks. Both must be refused by name with status 2, and with
// nothing on the standard output.
TEST(RendererLessonClass, ADamagedLessonIsRefusedAsATargetThatCannotBeRead) {
  LessonClass lesson;
  const std::string whole = ReadBytes(lesson.folder / "shapes.lesson");
  WriteBytes(lesson.folder / "cut.lesson", whole.substr(0, whole.size() / 2));
  WriteBytes(lesson.folder / "empty.lesson",
             R"({"format": "turtledraw-lesson", "version": 1, "id": "x", "tasks": []})");
  for (const char* name : {"cut.lesson", "empty.lesson"}) {
    const auto refused = Render(lesson.folder, std::string("--compare ") + name + " 7A.zip");
    // a cut file is no JSON, so it is read as a task file
    EXPECT_EQ(refused.status, 2) << name;
    EXPECT_NE(refused.errors.find(name), std::string::npos) << refused.errors;
    // An empty output shows that the target is read before any part of the class is reported.
    EXPECT_EQ(ReadBytes(lesson.folder / "stdout.txt"), "") << name;
  }
}

// Both options belong to a comparison with one task, so with a lesson they end in status 2 and not
// in the 1 of a class that differs. The lesson and the class are sound here, which leaves the
// option as the reason.
TEST(RendererLessonClass, OptionsForASingleTaskAreRefused) {
  LessonClass lesson;
  for (const char* options : {"--feedback f.zip", "-o difference.png"}) {
    const auto refused =
        Render(lesson.folder, std::string("--compare shapes.lesson ") + options + " 7A.zip");
    EXPECT_EQ(refused.status, 2) << options;
    EXPECT_NE(refused.errors.find("against a lesson"), std::string::npos) << refused.errors;
  }
}

}  // namespace
