// Moodle's grading worksheet filled in: its own bytes kept where nothing is filled, the columns
// found by Moodle's English headers or by the teacher's names, and the messages for what does
// not fit.
#include <gtest/gtest.h>

#include "ClassResultError.h"
#include "CsvText.h"
#include "GradingWorksheet.h"

namespace {

// As an English Moodle writes it ("Download grading worksheet").
const std::string kHeader =
    "Identifier,\"Full name\",\"Email address\",Status,Grade,\"Maximum Grade\",\"Grade can be "
    "changed\",\"Last modified (submission)\",\"Online text\",\"Last modified (grade)\","
    "\"Feedback comments\"\n";
// The grade is empty and the maximum of 10 lies above the 8 points of Filling, so this row gets
// the full points. Its cells, counted from 0, are the ones the tests look up: 4 is the grade, 9
// the time of grading and 10 the comments.
const std::string kJan =
    "\"Participant 101\",\"Jan Novák\",jan@skola.cz,\"Submitted for grading\",,10.00,Yes,"
    "\"Thursday, 17 December 2026, 8:02 PM\",,-,\n";
// The maximum here is 5, below the points of the assignment, so the grade has to be cut. The
// online text holds markup that must come through unchanged.
const std::string kEva =
    "\"Participant 102\",\"Eva Malá\",eva@skola.cz,\"Submitted for grading\",,5.00,Yes,"
    "\"Thursday, 17 December 2026, 9:15 PM\",\"<p>f(1)</p>\",-,\n";
// No grade in Filling has number 103, so this row must come out exactly as it went in.
const std::string kIvo =
    "\"Participant 103\",\"Ivo Dvořák\",ivo@skola.cz,\"No submission\",,10.00,Yes,-,,-,\n";

// The grades and the rows overlap only in part: 101 and 102 are in both, 104 is only in the class,
// and 103 is only in the worksheet. So one filling brings out both kinds of note.
WorksheetFilling Filling() {
  WorksheetFilling filling;
  filling.Name = "worksheet.csv";
  filling.Points = 8;
  filling.Now = {2026, 12, 18, 5, 30};
  filling.Grades = {{"Jan Novák", "101", true, "Matches."},
                    {"Eva Malá", "102", true, "Matches, well done"},
                    {"Petr", "104", false, "Not yet."}};
  return filling;
}

// Row 0 is the header, so the first participant is row 1. The values come back without their
// quotes; whether a cell was quoted has to be checked on the raw text of Csv.
std::vector<std::string> Row(const FilledWorksheet& filled, std::size_t row) {
  std::vector<std::string> values;
  const CsvTable table = ReadCsv(filled.Csv, ',');
  for (const CsvField& field : table.Rows.at(row).Fields) values.push_back(field.Value);
  return values;
}

// An Id is the English text with its placeholders still unfilled, so comparing Ids tells which
// notes were given and in what order, but not which participant they name.
std::vector<std::string> Ids(const std::vector<Message>& messages) {
  std::vector<std::string> ids;
  for (const Message& message : messages) ids.push_back(message.Id);
  return ids;
}

TEST(GradingWorksheet, FillsGradeCommentsAndTimeAndKeepsTheRest) {
  const FilledWorksheet filled =
      FillWorksheet("\xEF\xBB\xBF" + kHeader + kJan + kEva + kIvo, Filling());
  // the header and the row of a participant not in the class, byte for byte, without the BOM
  EXPECT_TRUE(filled.Csv.starts_with(kHeader));
  EXPECT_TRUE(filled.Csv.ends_with(kIvo));
  const std::vector<std::string> jan = Row(filled, 1);
  EXPECT_EQ(jan[0], "Participant 101");
  EXPECT_EQ(jan[4], "8");
  EXPECT_EQ(jan[9], "Friday, 18 December 2026, 5:30 AM");
  EXPECT_EQ(jan[10], "Matches.");
  EXPECT_EQ(jan[7], "Thursday, 17 December 2026, 8:02 PM");
  // never above the row's maximum; a comment with a comma quoted
  const std::vector<std::string> eva = Row(filled, 2);
  EXPECT_EQ(eva[4], "5");
  EXPECT_EQ(eva[8], "<p>f(1)</p>");
  EXPECT_EQ(eva[10], "Matches, well done");
  // Row has already dropped the quotes, so the raw text is searched. Unquoted, the comma in the
  // comment would split it into two cells.
  EXPECT_NE(filled.Csv.find(",\"Matches, well done\"\n"), std::string::npos);
  EXPECT_EQ(Ids(filled.Notes),
            (std::vector<std::string>{
                "{identifier}: no pupil of the class has this participant number, so the row is "
                "left as it was.",
                "{name}: the worksheet has no row of participant {number}, so no grade is filled "
                "in."}));
}

// The pupil's number is "0101" and the row says "Participant 101", so numbers are compared without
// leading zeros. A picture that does not match gets 0, not an empty cell. Points above the maximum
// are cut to it, 12 to 10. Whole grades have no decimals and others have two, written with a comma
// when the row's maximum has one: 7.5 beside "10,00" becomes "7,50". An empty maximum or "-" sets
// no bound.
TEST(GradingWorksheet, GradesByTheParticipantNumberAndPointsOnlyForAMatch) {
  const struct {
    double Points;
    bool Matches;
    const char* Maximum;
    const char* Grade;
  } cases[] = {
      {8, true, "10.00", "8"},      {8, false, "10.00", "0"},         {12, true, "10.00", "10"},
      {7.5, true, "10.00", "7.50"}, {7.5, true, "\"10,00\"", "7,50"}, {3, true, "", "3"},
      {3, true, "-", "3"},
  };
  for (const auto& example : cases) {
    SCOPED_TRACE(example.Grade);
    WorksheetFilling filling = Filling();
    filling.Points = example.Points;
    filling.Grades = {{"Jan", "0101", example.Matches, "c"}};
    // The maximum stands before the grade here, unlike in Moodle's header above, so the grade is
    // cell 2 and has to be found by its header and not by its position.
    const std::string row = std::string("Participant 101,") + example.Maximum + ",,-,\n";
    const FilledWorksheet filled = FillWorksheet(
        "Identifier,Maximum Grade,Grade,Last modified (grade),Feedback comments\n" + row, filling);
    EXPECT_EQ(Row(filled, 1)[2], example.Grade);
    EXPECT_TRUE(filled.Notes.empty());
  }
}

// The list of names is itself read as CSV, so a header that contains a comma can be given in
// quotes. The order is fixed: identifier, grade, time of grading, comments. The number is found
// although the word before it is not English, the time is still written in Moodle's English form,
// and the line ends stay CR LF.
TEST(GradingWorksheet, FindsColumnsInAnotherLanguageByTheTeachersNames) {
  const std::optional<WorksheetColumns> named =
      WorksheetColumnsNamed("Identifikátor,Známka,Naposledy upraveno (známka),\"Komentáře, text\"");
  ASSERT_TRUE(named);
  EXPECT_EQ(named->Comments, "Komentáře, text");
  WorksheetFilling filling = Filling();
  filling.Columns = *named;
  filling.Grades = {{"Jan Novák", "101", true, "Shoduje se."}};
  const std::string header =
      "Identifikátor,\"Celé jméno\",Známka,\"Maximální známka\",\"Naposledy upraveno (známka)\","
      "\"Komentáře, text\"\r\n";
  const FilledWorksheet filled =
      FillWorksheet(header + "\"Účastník 101\",\"Jan Novák\",,\"10,00\",-,\r\n", filling);
  EXPECT_TRUE(filled.Csv.starts_with(header));
  EXPECT_EQ(Row(filled, 1),
            (std::vector<std::string>{"Účastník 101", "Jan Novák", "8", "10,00",
                                      "Friday, 18 December 2026, 5:30 AM", "Shoduje se."}));
  EXPECT_TRUE(filled.Csv.ends_with("\r\n"));
}

// Not only the number of names counts: "a,,c,d" has four cells but one is empty, and the last list
// has four names spread over two lines.
TEST(GradingWorksheet, ColumnNamesAreFourHeaders) {
  for (const char* list : {"", "a,b,c", "a,b,c,d,e", "a,,c,d", "a,b\nc,d"})
    EXPECT_FALSE(WorksheetColumnsNamed(list)) << list;
}

TEST(GradingWorksheet, TellsWhichColumnsAreMissingAndHowToNameThem) {
  const std::string czech =
      "Identifikátor,Známka,\"Naposledy upraveno (známka)\",Komentáře\n\"Účastník 101\",,-,\n";
  // No columns are named, so the English headers are looked for and not found. The advice depends
  // on where the teacher is: the command line option is mentioned only for Option, and the
  // comparison of the two truth values also fails if it turns up for Page.
  for (const ColumnNaming naming : {ColumnNaming::Option, ColumnNaming::Page}) {
    WorksheetFilling filling = Filling();
    filling.Naming = naming;
    try {
      FillWorksheet(czech, filling);
      FAIL() << "filled";
    } catch (const EClassResultError& error) {
      const std::string id = error.Text().Id;
      EXPECT_EQ(id.find("--moodle-columns") != std::string::npos, naming == ColumnNaming::Option);
      EXPECT_NE(error.Message().find("worksheet.csv"), std::string::npos);
      EXPECT_NE(error.Message().find(
                    "\"Identifier\", \"Grade\", \"Last modified (grade)\", \"Feedback comments\""),
                std::string::npos)
          << error.Message();
    }
  }
  // a worksheet without even a header, and one far larger than a class's
  EXPECT_THROW(FillWorksheet("", Filling()), EClassResultError);
  try {
    // One comma more than the limit makes a single row of two cells more than allowed, so the
    // limit has to count cells and not rows.
    FillWorksheet(std::string(kMostCsvCells + 1, ','), Filling());
    FAIL() << "filled";
  } catch (const EClassResultError& error) {
    EXPECT_NE(error.Message().find("worksheet.csv: the worksheet has more than"),
              std::string::npos);
  }
}

// An empty number must not be matched with anything. The pupil gets a note of their own, which
// differs from the one for a number that the worksheet lacks, and the header comes back unchanged.
TEST(GradingWorksheet, APupilFromElsewhereHasNoNumberToGradeBy) {
  WorksheetFilling filling = Filling();
  filling.Grades = {{"Petr Svoboda", "", true, "Matches."}};
  const FilledWorksheet filled = FillWorksheet(kHeader, filling);
  EXPECT_EQ(filled.Csv, kHeader);
  ASSERT_EQ(filled.Notes.size(), 1u);
  EXPECT_NE(std::string(filled.Notes[0].Id).find("no participant number"), std::string::npos);
}

// The blank line stays blank. The row with nothing but an identifier is lengthened to reach the
// columns to be filled, while "x" names no participant and keeps its single cell.
TEST(GradingWorksheet, ShortAndBlankRowsDoNotBreakIt) {
  WorksheetFilling filling = Filling();
  filling.Grades = {{"Jan", "101", true, "ok"}};
  const FilledWorksheet filled = FillWorksheet(
      "Identifier,Grade,Last modified (grade),Feedback comments\n\nParticipant 101\nx\n", filling);
  EXPECT_EQ(filled.Csv,
            "Identifier,Grade,Last modified (grade),Feedback comments\n\n"
            "Participant 101,8,\"Friday, 18 December 2026, 5:30 AM\",ok\nx\n");
}

}  // namespace
