// A class's results out: CSV read and written, the results table, the time Moodle reads, and
// the feedback's folders and page.
#include <gtest/gtest.h>

#include "CsvText.h"
#include "FeedbackLayout.h"
#include "FeedbackPage.h"
#include "MoodleTime.h"
#include "ResultsTable.h"

namespace {

// Holds the export side to exact texts through tables of samples and expected results, and no test
// leaves anything behind for another. The CSV reader and writer are checked alone and against each
// other, and the results table is read back with that same reader, so a change in ReadCsv can also
// show up in the table's test. ValuesOf reduces a parsed table to its bare field values, so that
// it can be compared with nested lists. The last tests start from pupils' free text and follow it
// into folder names, file names and HTML, where the characters that carry a meaning must not come
// through raw.
std::vector<std::vector<std::string>> ValuesOf(const CsvTable& table) {
  std::vector<std::vector<std::string>> values;
  for (const CsvRow& row : table.Rows) {
    values.emplace_back();
    for (const CsvField& field : row.Fields) values.back().push_back(field.Value);
  }
  return values;
}

TEST(Csv, ReadsQuotesLineBreaksAndEitherRowEnd) {
  using Rows = std::vector<std::vector<std::string>>;
  // A row end closes a row and does not open another: "a,b\r\nc,d\r\n" gives two rows, as does the
  // text whose last row end is missing. An empty line between rows does count, as a row of one
  // empty field, while an empty text gives no rows at all. Two commas alone make three empty
  // fields.
  const struct {
    const char* Text;
    Rows Values;
  } cases[] = {
      {"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
      {"a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
      {"\xEF\xBB\xBFId,Grade\n", {{"Id", "Grade"}}},
      {"\"x, y\",\"say \"\"hi\"\"\"\n", {{"x, y", "say \"hi\""}}},
      {"\"two\nlines\",\"and\r\nthese\"\n", {{"two\nlines", "and\r\nthese"}}},
      {",,\n", {{"", "", ""}}},
      {"a\n\nb\n", {{"a"}, {""}, {"b"}}},
      // a quote left open runs to the end; bytes after a closing quote belong to the field
      {"\"open,\nto the end", {{"open,\nto the end"}}},
      {"\"a\"b,c", {{"ab", "c"}}},
      {"", {}},
  };
  for (const auto& example : cases) {
    SCOPED_TRACE(example.Text);
    EXPECT_EQ(ValuesOf(ReadCsv(example.Text, ',')), example.Values);
  }
}

// Values alone are not enough for this: "Full name" needs no quotes and the last grade is an empty
// field in quotes, yet both must come back as they were. The open quote of the third text must not
// gain a closing one either.
TEST(Csv, GivesTheFileBackByteForByteWithoutItsByteOrderMark) {
  const std::string texts[] = {
      "Identifier,\"Full name\",Grade\r\n\"Participant 1\",Jan,\"\"\r\n",
      "a;b\n\"c\"\"d\";e",
      "x,\"unclosed",
  };
  for (const std::string& text : texts) {
    // Only the second text holds a semicolon, so it alone is read and written with ';'. Both
    // directions need the same separator, or the bytes would change on the way out.
    EXPECT_EQ(WrittenCsv(ReadCsv(text, text.find(';') != std::string::npos ? ';' : ','),
                         text.find(';') != std::string::npos ? ';' : ','),
              text);
  }
  EXPECT_EQ(WrittenCsv(ReadCsv("\xEF\xBB\xBFId\n", ','), ','), "Id\n");
}

// Whether a comma or a semicolon needs quotes depends on the separator in use: "a,b" is quoted for
// ',' and left plain for ';'. Quotes and either line break character need them with any separator,
// and a quote inside is doubled.
TEST(Csv, QuotesOnlyWhereItMust) {
  const std::tuple<const char*, char, const char*> cases[] = {
      {"plain text", ',', "plain text"},
      {"a,b", ',', "\"a,b\""},
      {"a,b", ';', "a,b"},
      {"a;b", ';', "\"a;b\""},
      {"say \"hi\"", ',', "\"say \"\"hi\"\"\""},
      {"two\nlines", ',', "\"two\nlines\""},
      {"cr\r", ',', "\"cr\r\""},
  };
  for (const auto& [value, separator, written] : cases)
    EXPECT_EQ(CsvQuoted(value, separator), written) << value;
}

TEST(Csv, RefusesFarMoreCellsThanAClassHas) {
  // A row of n separators has n + 1 fields, so this text holds kMostCsvCells + 2 empty cells at
  // one byte per separator. That is why the limit counts cells and not bytes.
  const std::string hostile(kMostCsvCells + 1, ',');
  EXPECT_THROW(ReadCsv(hostile, ','), ECsvTooLarge);
  // a lone line far longer is one cell, and read
  EXPECT_EQ(ReadCsv(std::string(1 << 20, 'x'), ',').Rows.size(), 1u);
}

// The language part before '_' or '-' decides, and an empty code falls back to the comma. Czech
// spreadsheets use the comma as the decimal mark, so they expect ';' between cells.
TEST(ResultsTable, TheSeparatorIsTheLanguagesListSeparator) {
  const std::pair<const char*, char> cases[] = {{"cs", ';'}, {"cs_CZ", ';'}, {"cs-CZ", ';'},
                                                {"en", ','}, {"en_GB", ','}, {"", ','}};
  for (const auto& [code, separator] : cases) EXPECT_EQ(ListSeparator(code), separator) << code;
}

// Only the first character counts: "a=b" stays as it is, while "=", "+", "-", "@", a tab or a
// carriage return in front gets an apostrophe before it. Since "-2" is changed too, real numbers
// must not go through this function.
TEST(ResultsTable, DefusesTextsThatASpreadsheetWouldCompute) {
  const std::pair<const char*, const char*> cases[] = {
      {"=HYPERLINK(\"x\")", "'=HYPERLINK(\"x\")"},
      {"+1", "'+1"},
      {"-2", "'-2"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\tx", "'\tx"},
      {"\rx", "'\rx"},
      {"Jan Novák", "Jan Novák"},
      {"a=b", "a=b"},
      {"", ""},
  };
  for (const auto& [text, defused] : cases) EXPECT_EQ(DefusedText(text), defused) << text;
}

TEST(ResultsTable, WritesABomCrlfRowsAndNumbersAsNumbers) {
  // Eva's missing numbers must come out as empty cells, not as 0, because 0 says that a picture
  // was compared and no pixel differed. Jan's row shows the real zeros.
  const std::vector<PupilResult> results = {
      {"Jan Novák", "101", "domecek.txt", "matches", 0, 0, 2, ""},
      {"=cmd|' /C calc'!A0", "", "a;b.txt", "differs", 12, 3, 0, "line 2: \"ri\" turns, then\n"},
      {"Eva", "102", "zadani.docx", "no program", std::nullopt, std::nullopt, std::nullopt, ""},
  };
  const std::string english = ResultsCsv(results, LanguageNamed("en"));
  // The diagnosis is quoted for its quotes and its line break, and that inner break stays a lone
  // \n although the rows end in \r\n. The formula in the name gets its apostrophe but no quotes,
  // as it holds no comma, quote or line break.
  EXPECT_EQ(english,
            "\xEF\xBB\xBFName,Participant number,File,Verdict,Pixels missing,Pixels extra,"
            "Findings,Diagnosis\r\n"
            "Jan Novák,101,domecek.txt,matches,0,0,2,\r\n"
            "'=cmd|' /C calc'!A0,,a;b.txt,differs,12,3,0,\"line 2: \"\"ri\"\" turns, then\n\"\r\n"
            "Eva,102,zadani.docx,no program,,,,\r\n");
  const std::string czech = ResultsCsv(results, LanguageNamed("cs"));
  const CsvTable table = ReadCsv(czech, ';');
  // The header and three pupils make four rows, as the line break inside the quoted diagnosis must
  // not start a fifth. The check has to stop the test here, because the lines below index into the
  // rows.
  ASSERT_EQ(table.Rows.size(), 4u);
  EXPECT_EQ(table.Rows[0].Fields.size(), 8u);
  EXPECT_NE(table.Rows[0].Fields[0].Value, "Name");  // the headers are Czech
  // With ';' as the separator this file name has to be quoted on writing, or it would split in two
  // and move the count of 12 out of column 4.
  EXPECT_EQ(table.Rows[2].Fields[2].Value, "a;b.txt");
  EXPECT_EQ(table.Rows[2].Fields[4].Value, "12");
}

TEST(MoodleTime, IsWrittenAsAnEnglishMoodleWritesIt) {
  // The weekday is worked out from the date, as the five numbers do not hold it. Hour 0 is written
  // as 12 AM and hour 12 as 12 PM, the hour without a leading zero and the minute with one. In the
  // last row each number is held on its own: month 13 to 12, day 40 to 31, 25:61 to 23:59.
  const std::pair<WorksheetTime, const char*> cases[] = {
      {{2026, 12, 18, 5, 30}, "Friday, 18 December 2026, 5:30 AM"},
      {{2026, 12, 18, 0, 5}, "Friday, 18 December 2026, 12:05 AM"},
      {{2026, 12, 18, 12, 0}, "Friday, 18 December 2026, 12:00 PM"},
      {{2026, 12, 18, 23, 59}, "Friday, 18 December 2026, 11:59 PM"},
      {{2024, 2, 29, 13, 7}, "Thursday, 29 February 2024, 1:07 PM"},
      {{2000, 1, 1, 9, 0}, "Saturday, 1 January 2000, 9:00 AM"},
      // out of range: held within it
      {{2026, 13, 40, 25, 61}, "Thursday, 31 December 2026, 11:59 PM"},
  };
  for (const auto& [time, text] : cases) EXPECT_EQ(MoodleTimeText(time), text);
}

TEST(FeedbackLayout, SafeFileNamesOnEverySystem) {
  // Forbidden characters become "_", but leading dots and tildes and trailing dots and spaces are
  // dropped, and a name with nothing left becomes "-". Windows reserves CON and NUL as device
  // names even with an extension, hence "_NUL.txt", while "console" only begins like one.
  const std::pair<const char*, const char*> cases[] = {
      {"Jan Novák", "Jan Novák"},
      {"Jan Novák_101_assignsubmission_file_", "Jan Novák_101_assignsubmission_file_"},
      {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
      {"..", "-"},
      {".hidden", "hidden"},
      {"~temp", "temp"},
      {"ends. ", "ends"},
      {"con", "_con"},
      {"NUL.txt", "_NUL.txt"},
      {"console", "console"},
      {"tab\there", "tab_here"},
      {"", "-"},
  };
  for (const auto& [text, safe] : cases) EXPECT_EQ(SafeFileName(text), safe) << text;
  // cut at 120 bytes, between characters: 60 two-byte letters and one more
  std::string long_name;
  for (int at = 0; at < 61; ++at) long_name += "ž";
  // The one-byte "x" makes the limit fall inside a letter: x and 59 letters take 1 + 118 = 119
  // bytes, and a 60th letter would end at 121. A cut at exactly 120 would leave half a character.
  const std::string cut = SafeFileName("x" + long_name);
  EXPECT_EQ(cut.size(), 119u);
}

// A folder name known from the download is kept to the letter, with or without its last "_".
// Pupils without one get their name made safe, and since "a:b", "a?b" and "a*b" all become "a_b",
// the later ones are numbered in the pupils' order.
TEST(FeedbackLayout, MoodlesPupilsGetTheDownloadsFolderOthersTheirName) {
  const std::vector<FeedbackPupil> pupils = {
      {"Jan Novák", "101", "Jan Novák_101_assignsubmission_file_"},
      {"Eva Malá", "102", "Eva Malá_102_assignsubmission_file"},
      {"Petr Svoboda", "", "Petr Svoboda"},
      {"anna", "", ""},
      {"a:b", "", ""},
      {"a?b", "", ""},
      {"a*b", "", ""},
  };
  EXPECT_EQ(FeedbackFolders(pupils),
            (std::vector<std::string>{"Jan Novák_101_assignsubmission_file_",
                                      "Eva Malá_102_assignsubmission_file", "Petr Svoboda", "anna",
                                      "a_b", "a_b (2)", "a_b (3)"}));
}

TEST(FeedbackLayout, FileNamesAreAsciiAndNeverHidden) {
  for (const char* code : {"cs", "en", "de"}) {
    const FeedbackFileNames names = FeedbackFilesIn(code);
    for (const std::string& name : {names.Picture, names.Page}) {
      SCOPED_TRACE(name);
      EXPECT_FALSE(name.empty());
      EXPECT_NE(name.front(), '.');
      EXPECT_NE(name.front(), '~');
      // The cast matters where char is signed: a byte of 0x80 or more would be negative there and
      // pass as less than 0x80.
      for (char character : name) EXPECT_LT(static_cast<unsigned char>(character), 0x80);
    }
    EXPECT_TRUE(names.Picture.ends_with(".png"));
    EXPECT_TRUE(names.Page.ends_with(".html"));
  }
}

TEST(FeedbackPage, EscapesEveryText) {
  FeedbackPageText text;
  text.Language = "cs\"";
  text.Title = "<b>Jan</b> & co";
  text.Verdict = "not \"yet\"";
  text.Diagnosis = "line 2: 'rt' <is> no command";
  text.Picture = "zpetna-vazba.png\" onerror=\"x";
  text.PictureText = "<alt>";
  text.FindingsTitle = "Findings <2>";
  // The length 8 counts the zero byte in the middle; without it the string would end after "nul".
  text.Findings = {"<script>alert(1)</script>", std::string("nul\0here", 8)};
  const std::string page = FeedbackPage(text);
  // The search covers the whole page, its fixed markup included, so a <b> or <script> tag in the
  // template itself would fail this test too.
  for (const char* raw :
       {"<b>", "<script>", "<is>", "<alt>", "<2>", "\"yet\"", "'rt'", "onerror=\"", "cs\""})
    EXPECT_EQ(page.find(raw), std::string::npos) << raw;
  for (const char* escaped : {"&lt;b&gt;Jan&lt;/b&gt; &amp; co", "&lt;script&gt;",
                              "&quot;yet&quot;", "&#39;rt&#39;", "nul\xEF\xBF\xBDhere"})
    EXPECT_NE(page.find(escaped), std::string::npos) << escaped;
  EXPECT_EQ(page.find('\0'), std::string::npos);
}

TEST(FeedbackPage, LeavesOutWhatIsNotGiven) {
  FeedbackPageText text;
  text.Language = "en";
  text.Title = "Jan";
  text.Verdict = "matches";
  const std::string page = FeedbackPage(text);
  EXPECT_NE(page.find("<p class=\"verdict\">matches</p>"), std::string::npos);
  // The search is for the attribute as written in an element, so a style rule that merely names
  // the class does not count as present.
  for (const char* absent : {"class=\"diagnosis\"", "class=\"note\"", "<img", "<ul>"})
    EXPECT_EQ(page.find(absent), std::string::npos) << absent;
}

}  // namespace
