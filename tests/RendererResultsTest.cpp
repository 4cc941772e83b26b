// turtle-render --compare's results out, read back as a spreadsheet and Moodle would: the
// results table by Python's csv module, Moodle's grading worksheet filled in (with its English
// headers and with another language's, named by the teacher), and the feedback ZIP by Python's
// zipfile, its folders those of the download.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>

#include "support/RunRenderer.h"
#include "support/TempFolder.h"
#include "support/ZipBuilder.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

const char kSquare[] = "p(2) f(100) ri(90) f(100) ri(90) f(100) ri(90) f(100)";
// The same square with its right turns made left ones, so it has the same sides on the other side
// of the start. The diagnosis must recognise this as a mirrored picture.
const char kSquareMirrored[] = "p(2) f(100) l(90) f(100) l(90) f(100) l(90) f(100)";
const char kNothing[] = "f(100)";

// Python's reading of a file: csv's rows ("csv", with the separator) or zipfile's names.
nlohmann::json ReadByPython(const TempFolder& folder, const std::string& script,
                            const std::string& file) {
  // The command is built for the shell with single quotes round each part, so the scripts below
  // use double quotes only. The output goes through python.json in the same folder, which the next
  // call overwrites.
  const std::string command = "cd '" + folder.Path().string() + "' && python3 -c '" + script +
                              "' '" + file + "' > python.json";
  EXPECT_EQ(std::system(command.c_str()), 0) << script;
  return nlohmann::json::parse(ReadBytes(folder / "python.json"));
}

// The rows include the header as row 0. The encoding takes away a byte order mark, which is why
// the mark itself is checked on the raw bytes elsewhere.
Rows CsvRows(const TempFolder& folder, const std::string& file, char separator) {
  const std::string script =
      "import csv, json, sys\n"
      "with open(sys.argv[1], encoding=\"utf-8-sig\", newline=\"\") as f:\n"
      "    print(json.dumps(list(csv.reader(f, delimiter=\"" +
      std::string(1, separator) + "\"))))\n";
  return ReadByPython(folder, script, file).get<Rows>();
}

// A class in Moodle's download: a match, a mirrored house with a diagnosis, a pupil whose name
// sorts by Czech rules, and one who handed in no program.
struct MoodleClass {
  // As the later runs need square.task, it is made before the class is packed. A failed command is
  // noted by EXPECT and the constructor goes on, since an ASSERT cannot return from it.
  MoodleClass() {
    WriteBytes(folder / "square.txt", kSquare);
    EXPECT_EQ(Render(folder, "--make-task -o square.task square.txt").status, 0);
    // The four entries have the forms a download can take: a folder ending in "file_", one ending
    // in "file", and a flat name without a folder. The name and number must be read from each, and
    // the feedback test checks which folder each one gets back.
    WriteBytes(folder / "7A.zip",
               MakeZip({{"Jan Novák_101_assignsubmission_file_/ctverec.txt", kSquare},
                        {"Čeněk Hora_103_assignsubmission_file/ctverec.txt", kSquareMirrored},
                        {"Hana Chytrá_104_assignsubmission_file_ctverec.txt", kNothing},
                        {"Cyril Dub_105_assignsubmission_file_/zadani.docx", "PK"}}));
  }
  TempFolder folder;
};

TEST(RendererResults, TheTableReadsBackInTheLanguagesSeparator) {
  MoodleClass moodle;
  ASSERT_EQ(Render(moodle.folder, "--compare square.task --results en.csv 7A.zip").status, 1);
  const Rows english = CsvRows(moodle.folder, "en.csv", ',');
  // The header and four pupils; Cyril has a row too, although he handed in no program.
  ASSERT_EQ(english.size(), 5u);
  EXPECT_EQ(english[0],
            (std::vector<std::string>{"Name", "Participant number", "File", "Verdict",
                                      "Pixels missing", "Pixels extra", "Findings", "Diagnosis"}));
  // those who need help first: no program, then the largest difference
  EXPECT_EQ(english[1][0], "Cyril Dub");
  EXPECT_EQ(english[1][3], "no program");
  // The count is empty and not "0", because nothing was compared; "0" is what a matching picture
  // gets.
  EXPECT_EQ(english[1][4], "");
  EXPECT_EQ(english[4], (std::vector<std::string>{"Jan Novák", "101", "ctverec.txt", "matches", "0",
                                                  "0", "0", ""}));
  // He is looked up by name, as his place depends on how many pixels his picture differs by
  // compared with Hana's.
  const auto mirrored = std::find_if(english.begin(), english.end(),
                                     [](const auto& row) { return row[0] == "Čeněk Hora"; });
  ASSERT_NE(mirrored, english.end());
  EXPECT_EQ((*mirrored)[3], "does not match yet");
  EXPECT_TRUE((*mirrored)[7].starts_with("line 1: The picture is mirrored")) << (*mirrored)[7];

  ASSERT_EQ(Render(moodle.folder, "--compare square.task --results cs.csv --order name 7A.zip",
                   "LANG=cs_CZ.UTF-8 " TURTLE_RENDER)
                .status,
            1);
  // The raw bytes are checked because CsvRows would drop the mark. The bytes EF BB BF are UTF-8's
  // byte order mark, and the semicolon after the first header is the Czech separator.
  EXPECT_TRUE(ReadBytes(moodle.folder / "cs.csv").starts_with("\xEF\xBB\xBFJméno;"));
  const Rows czech = CsvRows(moodle.folder, "cs.csv", ';');
  ASSERT_EQ(czech.size(), 5u);
  EXPECT_EQ(czech[0][1], "Číslo účastníka");
  // The loop begins at 1 to leave out the header.
  std::vector<std::string> names;
  for (std::size_t row = 1; row < czech.size(); ++row) names.push_back(czech[row][0]);
  // "Č" after "C", "Ch" after "H"
  EXPECT_EQ(names,
            (std::vector<std::string>{"Cyril Dub", "Čeněk Hora", "Hana Chytrá", "Jan Novák"}));
  EXPECT_EQ(czech[4][3], "sedí");
  // every row ends with CRLF
  const std::string bytes = ReadBytes(moodle.folder / "cs.csv");
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'),
            std::count(bytes.begin(), bytes.end(), '\r'));
}

TEST(RendererResults, ThePageFollowsTheOrderAsked) {
  MoodleClass moodle;
  ASSERT_EQ(Render(moodle.folder, "--compare square.task --report page.html --order name 7A.zip",
                   "LANG=cs_CZ.UTF-8 " TURTLE_RENDER)
                .status,
            1);
  const std::string page = ReadBytes(moodle.folder / "page.html");
  const std::size_t cyril = page.find("<h2>Cyril Dub");
  const std::size_t cenek = page.find("<h2>Čeněk Hora");
  const std::size_t hana = page.find("<h2>Hana Chytrá");
  const std::size_t jan = page.find("<h2>Jan Novák");
  // Checking the last position is enough: npos is the largest value, so if Jan is found and the
  // others lie before him in turn, they are found too.
  ASSERT_NE(jan, std::string::npos);
  EXPECT_LT(cyril, cenek);
  EXPECT_LT(cenek, hana);
  EXPECT_LT(hana, jan);
}

// The mixed quoting is part of the test: the filled worksheet must begin with these same bytes.
// The columns that get filled are 4 for the grade, 9 for its date and 10 for the feedback.
const std::string kWorksheetHeader =
    "Identifier,\"Full name\",\"Email address\",Status,Grade,\"Maximum Grade\",\"Grade can be "
    "changed\",\"Last modified (submission)\",\"Online text\",\"Last modified (grade)\","
    "\"Feedback comments\"\n";
// Ivo has no submission in the class. His row stands last in the worksheet, so a test can check
// with ends_with that it comes out byte for byte the same.
const std::string kNoPupilRow =
    "\"Participant 106\",\"Ivo Dvořák\",ivo@skola.cz,\"No submission\",,10.00,Yes,-,,-,\n";

// The grade and feedback cells are left empty and the grade's date is "-", ready to be filled. The
// quotes round the submission date keep its commas from parting it into more cells.
std::string WorksheetRow(const char* number, const char* name) {
  return std::string("\"Participant ") + number + "\",\"" + name +
         "\",x@skola.cz,\"Submitted for grading\",,10.00,Yes,\"Thursday, 17 December 2026, 8:02 "
         "PM\",,-,\n";
}

TEST(RendererResults, FillsMoodlesWorksheetByItsEnglishHeaders) {
  MoodleClass moodle;
  // The worksheet begins with a byte order mark, which must not become part of the "Identifier"
  // header, or that column would not be found. Hana and Cyril have no row on purpose.
  WriteBytes(moodle.folder / "worksheet.csv", "\xEF\xBB\xBF" + kWorksheetHeader +
                                                  WorksheetRow("101", "Jan Novák") +
                                                  WorksheetRow("103", "Čeněk Hora") + kNoPupilRow);
  const auto result =
      Render(moodle.folder,
             "--compare square.task --moodle-worksheet worksheet.csv --moodle-grades grades.csv "
             "--points 8 7A.zip");
  EXPECT_EQ(result.status, 1);
  const std::string grades = ReadBytes(moodle.folder / "grades.csv");
  // The result begins with the header itself, so the mark of the input is not carried over.
  EXPECT_TRUE(grades.starts_with(kWorksheetHeader)) << grades;
  EXPECT_TRUE(grades.ends_with(kNoPupilRow)) << grades;
  const Rows rows = CsvRows(moodle.folder, "grades.csv", ',');
  ASSERT_EQ(rows.size(), 4u);
  // The date is that of the run, so only its form can be checked: an English weekday, a day
  // without a leading zero and a twelve-hour clock. "10:05 AM" fits and "00:05 AM" does not.
  const std::regex moodleTime(
      "(Mon|Tues|Wednes|Thurs|Fri|Satur|Sun)day, [1-9][0-9]? [A-Z][a-z]+ 2[0-9]{3}, "
      "(1[0-2]|[1-9]):[0-5][0-9] (AM|PM)");
  EXPECT_EQ(rows[1][4], "8");
  EXPECT_TRUE(std::regex_match(rows[1][9], moodleTime)) << rows[1][9];
  EXPECT_EQ(rows[1][10], "ctverec.txt: done, the picture matches (pixels missing: 0, extra: 0).");
  // A picture that does not match gets 0 points and not an empty cell, so the pupil is graded as
  // well as told what is wrong.
  EXPECT_EQ(rows[2][4], "0");
  EXPECT_NE(rows[2][10].find("not yet"), std::string::npos) << rows[2][10];
  EXPECT_NE(rows[2][10].find(" line 1: The picture is mirrored"), std::string::npos) << rows[2][10];
  // a row without a pupil, and pupils without a row
  EXPECT_NE(result.errors.find("Participant 106: no pupil of the class has this participant "
                               "number, so the row is left as it was."),
            std::string::npos)
      << result.errors;
  // A mismatch between worksheet and class is told on the error output and does not stop the
  // filling. The status stays 1, as for a class with differences.
  for (const char* pupil : {"Hana Chytrá", "Cyril Dub"}) {
    EXPECT_NE(result.errors.find(std::string(pupil) + ": the worksheet has no row of participant"),
              std::string::npos)
        << result.errors;
  }
}

TEST(RendererResults, FillsAWorksheetInAnotherLanguageByTheNamedColumns) {
  MoodleClass moodle;
  // This worksheet has fewer columns and another order of cells: the grade is 3, its highest value
  // 4, its date 5 and the feedback 6. The columns must be found by header, not by a fixed place.
  const std::string header =
      "Identifikátor,\"Celé jméno\",Stav,Známka,\"Maximální známka\",\"Poslední změna "
      "(známka)\",\"Komentáře ke zpětné vazbě\"\n";
  WriteBytes(moodle.folder / "tabulka.csv",
             header + "\"Účastník 101\",\"Jan Novák\",Odevzdáno,,\"10,00\",-,\n");
  // Without --moodle-columns the English headers are looked for, even though none is there. The
  // run must end before it writes grades, and its message must list the missing columns and name
  // the option that helps.
  const auto missing =
      Render(moodle.folder,
             "--compare square.task --moodle-worksheet tabulka.csv --moodle-grades znamky.csv "
             "7A.zip");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.errors.find("tabulka.csv: the worksheet has no columns \"Identifier\", "
                                "\"Grade\", \"Last modified (grade)\", \"Feedback comments\"."),
            std::string::npos)
      << missing.errors;
  EXPECT_NE(missing.errors.find("--moodle-columns IDENTIFIER,GRADE,MODIFIED,COMMENTS"),
            std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(moodle.folder / "znamky.csv"));
  // told before the class is judged
  EXPECT_EQ(ReadBytes(moodle.folder / "stdout.txt"), "");

  // The names come in the option's order: identifier, grade, date, comments. The quotes keep them
  // one argument for the shell, and commas part them. LANG changes the texts of the feedback but
  // not how the columns are found.
  const auto named = Render(
      moodle.folder,
      "--compare square.task --moodle-worksheet tabulka.csv --moodle-grades znamky.csv "
      "--moodle-columns 'Identifikátor,Známka,Poslední změna (známka),Komentáře ke zpětné vazbě' "
      "--points 9 7A.zip",
      "LANG=cs_CZ.UTF-8 " TURTLE_RENDER);
  EXPECT_EQ(named.status, 1) << named.errors;
  const std::string grades = ReadBytes(moodle.folder / "znamky.csv");
  EXPECT_TRUE(grades.starts_with(header)) << grades;
  // The comma stays the separator even in the Czech run, whose results table would have
  // semicolons, because the file goes back to Moodle in the form it came.
  const Rows rows = CsvRows(moodle.folder, "znamky.csv", ',');
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1][3], "9");
  // The highest grade is kept as it was, still one cell despite its comma, so its quotes must be
  // kept or written again.
  EXPECT_EQ(rows[1][4], "10,00");
  EXPECT_TRUE(rows[1][6].starts_with("ctverec.txt: Hotovo, obrázek sedí")) << rows[1][6];
  EXPECT_NE(named.errors.find("tabulka známek nemá řádek účastníka 103"), std::string::npos)
      << named.errors;
}

TEST(RendererResults, TheFeedbacksFoldersAreTheDownloads) {
  MoodleClass moodle;
  ASSERT_EQ(Render(moodle.folder, "--compare square.task --feedback feedback.zip 7A.zip",
                   "LANG=cs_CZ.UTF-8 " TURTLE_RENDER)
                .status,
            1);
  // For each entry the script gives whether its name can be read as UTF-8 and its first four bytes
  // in hex. Bit 0x800 is the ZIP flag for a UTF-8 name, and a plain ASCII name needs no flag. In
  // Python & binds tighter than !=, so no brackets are needed there, unlike in C++.
  const char* script =
      "import json, sys, zipfile\n"
      "z = zipfile.ZipFile(sys.argv[1])\n"
      "print(json.dumps({i.filename: [i.flag_bits & 0x800 != 0 or i.filename.isascii(), "
      "z.read(i)[:4].hex()] for i in z.infolist()}))\n";
  const nlohmann::json files = ReadByPython(moodle.folder, script, "feedback.zip");
  std::set<std::string> names;
  for (const auto& [name, about] : files.items()) {
    names.insert(name);
    EXPECT_TRUE(about[0].get<bool>()) << name << " is not flagged as UTF-8";
  }
  // A set is compared, so the order in the ZIP is free but no entry may be missing or extra. Cyril
  // has only the page, as there is no picture of his to compare. Čeněk's folder stays without the
  // last underscore, as it was in the download.
  EXPECT_EQ(names, (std::set<std::string>{
                       "Jan Novák_101_assignsubmission_file_/zpetna-vazba.png",
                       "Jan Novák_101_assignsubmission_file_/zpetna-vazba.html",
                       "Čeněk Hora_103_assignsubmission_file/zpetna-vazba.png",
                       "Čeněk Hora_103_assignsubmission_file/zpetna-vazba.html",
                       // the flat form's folder is the one the download as folders has
                       "Hana Chytrá_104_assignsubmission_file_/zpetna-vazba.png",
                       "Hana Chytrá_104_assignsubmission_file_/zpetna-vazba.html",
                       "Cyril Dub_105_assignsubmission_file_/zpetna-vazba.html",
                   }));
  // The beginnings of the two files show that each name has the right kind of content behind it
  // and that the entries are not empty.
  EXPECT_EQ(files["Jan Novák_101_assignsubmission_file_/zpetna-vazba.png"][1], "89504e47");
  EXPECT_EQ(files["Čeněk Hora_103_assignsubmission_file/zpetna-vazba.html"][1], "3c21444f");
}

// Here the class is a plain folder and not a download, with one pupil as a folder and one as a
// loose file. "soubor.txt" goes to the folder's name "Anna Malá", while "petr.txt" gives "petr",
// its name without the extension. The run is in English, so the files are called "feedback".
TEST(RendererResults, AFolderPerPupilGetsAFolderNamedByThePupil) {
  TempFolder folder;
  WriteBytes(folder / "square.txt", kSquare);
  ASSERT_EQ(Render(folder, "--make-task -o square.task square.txt").status, 0);
  // This makes "trida" and the pupil's folder together, before the two programs are written into
  // them.
  std::filesystem::create_directories(folder.Path() / "trida" / "Anna Malá");
  WriteBytes(folder / "trida/Anna Malá/soubor.txt", kSquare);
  WriteBytes(folder / "trida/petr.txt", kSquareMirrored);
  ASSERT_EQ(Render(folder, "--compare square.task --feedback feedback.zip trida").status, 1);
  const nlohmann::json names = ReadByPython(
      folder,
      "import json, sys, zipfile\nprint(json.dumps(zipfile.ZipFile(sys.argv[1]).namelist()))",
      "feedback.zip");
  EXPECT_EQ(names.get<std::set<std::string>>(),
            (std::set<std::string>{"Anna Malá/feedback.png", "Anna Malá/feedback.html",
                                   "petr/feedback.png", "petr/feedback.html"}));
}

}  // namespace
