/*
 * Checks how the words of a command line, without the program's name, become one options value,
 * and which combinations are refused. Each test hands ParseRenderOptions a literal list and
 * compares the fields it cares about, so no test depends on another or on their order. Accepted
 * lines come first, grouped by the kind of work they ask for, then a long table of lines that must
 * end in EUsageError. Two functions are tested apart from the parsing: the decision whether to
 * colour, and the size cap of a command file.
 */
#include "RenderOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(RenderOptions, ReadsOptionsAndSources) {
  const auto options = ParseRenderOptions(
      {"-m", "$10", "--keep-command-file", "cmd.txt", "-o", "out.bmp", "a.txt", "--", "-b.txt"});
  // A leading $ makes the number hexadecimal, so $10 is 1 * 16 + 0 = 16.
  EXPECT_EQ(options.MoveLimit, 16);
  EXPECT_EQ(options.KeepCommandFile, "cmd.txt");
  EXPECT_EQ(options.Output, "out.bmp");
  // The word -- ends the options: -b.txt after it is a source although it begins with a dash.
  // Sources keep the order in which they were given.
  EXPECT_EQ(options.Sources, (std::vector<std::string>{"a.txt", "-b.txt"}));
  // Without -m the move limit is 1000000.
  EXPECT_EQ(ParseRenderOptions({"--output", "o.bmp", "s"}).MoveLimit, 1000000);
  // Help is accepted with neither a source nor an output, though the same line without it is
  // refused as empty.
  EXPECT_TRUE(ParseRenderOptions({"--help"}).Help);
  // GNU forms: values joined to their options, options after the sources.
  const auto joined = ParseRenderOptions({"a.txt", "--move-limit=5", "-ob.png", "-m7", "c.txt"});
  // The limit is given twice, as --move-limit=5 and then as -m7; the later one wins whichever
  // spelling it uses.
  EXPECT_EQ(joined.MoveLimit, 7);
  EXPECT_EQ(joined.Output, "b.png");
  EXPECT_EQ(joined.Sources, (std::vector<std::string>{"a.txt", "c.txt"}));
}

// The extension decides the format in upper, lower or mixed case, and an explicit --format
// overrides it: p.ico is accepted only because png is named beside it. The dot in dir.v2/picture
// belongs to the folder, so that name has no extension and falls back to Bmp. Standard output,
// written as -, has no extension either and takes its format from the option.
TEST(RenderOptions, FormatByExtensionOrByName) {
  struct Case {
    std::vector<std::string> arguments;
    PictureFormat format;
  };
  const Case cases[] = {
      {{"-o", "p.bmp", "s"}, PictureFormat::Bmp},
      {{"-o", "dir.v2/picture", "s"}, PictureFormat::Bmp},
      {{"-o", "P.PNG", "s"}, PictureFormat::Png},
      {{"-o", "p.Svg", "s"}, PictureFormat::Svg},
      {{"-o", "p.pdf", "s"}, PictureFormat::Pdf},
      {{"-o", "p.ico", "--format", "png", "s"}, PictureFormat::Png},
      {{"-o", "-", "--format=pdf", "s"}, PictureFormat::Pdf},
      {{"--trace", "-o", "p.svg", "s"}, PictureFormat::Svg},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseRenderOptions(c.arguments).Format, c.format);
  const auto check = ParseRenderOptions({"--check", "-m", "9", "a", "b"});
  EXPECT_TRUE(check.Check);
  // A check draws no picture, so it needs no -o and leaves the output empty; giving one is refused
  // in the table of bad lines.
  EXPECT_TRUE(check.Output.empty());
  EXPECT_TRUE(ParseRenderOptions({"--trace", "a"}).Trace);
}

TEST(RenderOptions, ColourAndDiagnosticsFormat) {
  const auto plain = ParseRenderOptions({"--check", "a"});
  EXPECT_EQ(plain.Colour, ColourWhen::Auto);
  EXPECT_EQ(plain.Diagnostics, DiagnosticsFormat::Text);
  // A bare --color means always. Its value can only be joined with =, so the word after it stays a
  // source; read as a value, "a" would be refused as "sometimes" is.
  EXPECT_EQ(ParseRenderOptions({"--check", "--color", "a"}).Colour, ColourWhen::Always);
  EXPECT_EQ(ParseRenderOptions({"--check", "--color=never", "a"}).Colour, ColourWhen::Never);
  EXPECT_EQ(ParseRenderOptions({"--check", "--color=auto", "a"}).Colour, ColourWhen::Auto);
  // Unlike --color, this option needs a value and takes it either as the next word or after =.
  EXPECT_EQ(ParseRenderOptions({"--check", "--diagnostics-format", "json", "a"}).Diagnostics,
            DiagnosticsFormat::Json);
  EXPECT_EQ(ParseRenderOptions({"--check", "--diagnostics-format=text", "a"}).Diagnostics,
            DiagnosticsFormat::Text);
}

// auto colours on a terminal only, and not when NO_COLOR is set and not empty; an explicit
// choice holds whatever NO_COLOR says.
TEST(RenderOptions, ColourRules) {
  struct Case {
    ColourWhen when;
    bool terminal;
    // A null pointer stands for a variable that is not set, an empty string for one that is set
    // but empty; both leave auto free to colour on a terminal.
    const char* noColor;
    bool colours;
  };
  const Case cases[] = {
      {ColourWhen::Auto, true, nullptr, true},    {ColourWhen::Auto, false, nullptr, false},
      {ColourWhen::Auto, true, "1", false},       {ColourWhen::Auto, true, "", true},
      {ColourWhen::Always, false, nullptr, true}, {ColourWhen::Always, true, "1", true},
      {ColourWhen::Never, true, nullptr, false},  {ColourWhen::Never, false, "", false},
  };
  for (const Case& c : cases) {
    // The failure message spells out an unset variable, so that it can be told from an empty one.
    EXPECT_EQ(ColoursWanted(c.when, c.terminal, c.noColor), c.colours)
        << static_cast<int>(c.when) << c.terminal << (c.noColor ? c.noColor : "(unset)");
  }
}

TEST(RenderOptions, CompareAndMakeTask) {
  const auto compare = ParseRenderOptions({"--compare", "house.task", "--report=class.html",
                                           "--tolerance", "3", "-o", "d.png", "a.txt"});
  EXPECT_EQ(compare.CompareTarget, "house.task");
  EXPECT_EQ(compare.Report, "class.html");
  EXPECT_EQ(compare.Tolerance, 3);
  // An allowance that was not given stays empty rather than 0, because 0 is a value the user may
  // ask for, as the task below does.
  EXPECT_EQ(compare.Allowance, std::nullopt);
  EXPECT_EQ(compare.Format, PictureFormat::Png);
  EXPECT_EQ(compare.Sources, std::vector<std::string>{"a.txt"});
  const auto task = ParseRenderOptions({"--make-task", "--title-cs", "Domeček", "--title-en",
                                        "A house", "--instruction-cs", "Nakresli domeček.",
                                        "--instruction-en", "Draw a house.", "--allowance=0",
                                        "--colour-counts", "-m", "9", "-o", "house.task", "h.txt"});
  EXPECT_TRUE(task.MakeTask);
  EXPECT_EQ(task.TitleCzech, "Domeček");
  EXPECT_EQ(task.TitleEnglish, "A house");
  EXPECT_EQ(task.InstructionCzech, "Nakresli domeček.");
  EXPECT_EQ(task.InstructionEnglish, "Draw a house.");
  // An explicit 0 is kept as a given value.
  EXPECT_EQ(task.Allowance, 0);
  EXPECT_TRUE(task.ColourCounts);
  EXPECT_EQ(task.MoveLimit, 9);
  EXPECT_EQ(task.Output, "house.task");
}

TEST(RenderOptions, TaskHintsSolutionAndLesson) {
  const auto task = ParseRenderOptions(
      {"--make-task", "--id", "house_1", "--hint-cs", "Střecha je na konci.", "--hint-en",
       "The roof comes last.", "--hint-cs=Dvě šikmé strany.", "--hint-en", "Two sloping sides.",
       "--solution", "--solution-after", "3", "-o", "house.task", "a.txt", "b.txt"});
  EXPECT_EQ(task.Id, "house_1");
  // A repeated hint option adds to its list instead of replacing the earlier text, and the order
  // given is kept. Czech and English hints may be interleaved, and the next-word and = forms
  // mixed.
  EXPECT_EQ(task.HintsCzech,
            (std::vector<std::string>{"Střecha je na konci.", "Dvě šikmé strany."}));
  EXPECT_EQ(task.HintsEnglish,
            (std::vector<std::string>{"The roof comes last.", "Two sloping sides."}));
  EXPECT_TRUE(task.Solution);
  EXPECT_EQ(task.SolutionAfter, 3);
  const auto czechOnly = ParseRenderOptions(
      {"--make-task", "--hint-cs", "a", "--hint-cs", "b", "--solution", "-o", "t.task", "a"});
  // Hints in one language alone are fine. Once both languages are given their counts must agree:
  // two Czech hints with one English are refused in the table below.
  EXPECT_EQ(czechOnly.HintsCzech.size(), 2u);
  EXPECT_TRUE(czechOnly.HintsEnglish.empty());
  // A solution with no --solution-after leaves the number empty, so later code can tell it from a
  // chosen one.
  EXPECT_EQ(czechOnly.SolutionAfter, std::nullopt);
  // A lesson shares the title and id options with a task, but its introduction options belong to
  // it alone and its sources are task files.
  const auto lesson = ParseRenderOptions({"--make-lesson", "--title-cs", "Tvary", "--intro-cs",
                                          "Dnes tvary.", "--intro-en", "Shapes today.", "--id",
                                          "shapes", "-o", "shapes.lesson", "a.task", "b.task"});
  EXPECT_TRUE(lesson.MakeLesson);
  EXPECT_EQ(lesson.TitleCzech, "Tvary");
  EXPECT_EQ(lesson.IntroductionCzech, "Dnes tvary.");
  EXPECT_EQ(lesson.IntroductionEnglish, "Shapes today.");
  EXPECT_EQ(lesson.Id, "shapes");
  EXPECT_EQ(lesson.Sources, (std::vector<std::string>{"a.task", "b.task"}));
}

TEST(RenderOptions, ClassResults) {
  const auto results = ParseRenderOptions(
      {"--compare", "house.task", "--results", "r.csv", "--feedback=f.zip", "--moodle-worksheet",
       "w.csv", "--moodle-grades", "g.csv", "--moodle-columns",
       "Identifikátor,Známka,\"Naposledy upraveno (známka)\",Komentáře", "--points", "7,5",
       "--order", "name", "7A.zip"});
  EXPECT_EQ(results.Results, "r.csv");
  EXPECT_EQ(results.Feedback, "f.zip");
  EXPECT_EQ(results.MoodleWorksheet, "w.csv");
  EXPECT_EQ(results.MoodleGrades, "g.csv");
  // This one is an ASSERT because the next lines dereference the optional; going on without a
  // value would be undefined.
  ASSERT_TRUE(results.MoodleColumns);
  // The column names are split like a CSV row: the quotes round the third name are removed, while
  // its spaces and brackets stay.
  EXPECT_EQ(results.MoodleColumns->Modified, "Naposledy upraveno (známka)");
  EXPECT_EQ(results.MoodleColumns->Comments, "Komentáře");
  // A decimal comma is read as a point, so 7,5 gives 7.5, which a binary fraction holds exactly
  // and EXPECT_EQ can compare.
  EXPECT_EQ(results.Points, 7.5);
  EXPECT_EQ(results.Order, ClassOrder::Name);
  const auto plain = ParseRenderOptions({"--compare", "t.task", "--report", "p.html", "a"});
  // Without --order the class is ordered by Help, and columns and points stay empty.
  EXPECT_EQ(plain.Order, ClassOrder::Help);
  EXPECT_FALSE(plain.MoodleColumns);
  EXPECT_FALSE(plain.Points);
}

TEST(RenderOptions, WorksheetOfTasksAsAPdf) {
  const auto teacher = ParseRenderOptions(
      {"--worksheet", "--with-solutions", "-o", "Sheet.PDF", "a.task", "b.task"});
  EXPECT_TRUE(teacher.Worksheet);
  EXPECT_TRUE(teacher.WithSolutions);
  // The extension counts in capitals here too; a worksheet can be nothing but a PDF, so other
  // formats are refused below.
  EXPECT_EQ(teacher.Format, PictureFormat::Pdf);
  EXPECT_EQ(teacher.Sources, (std::vector<std::string>{"a.task", "b.task"}));
  const auto piped = ParseRenderOptions({"--worksheet", "--format=pdf", "-o", "-", "a.task"});
  EXPECT_FALSE(piped.WithSolutions);
  EXPECT_EQ(piped.Output, "-");
}

// Every list here must be refused. Many differ from an accepted line in one point, so a new rule
// should get its own entry. Some sit just past a limit: 2147483648 is one more than a signed
// 32-bit number holds. Others test what an option depends on: four column names are refused
// without the worksheet and grades files, and three names are refused even with them.
TEST(RenderOptions, RefusesUnusableCommandLines) {
  const std::vector<std::vector<std::string>> bad = {
      {},
      {"a.txt"},
      {"-o", "o.bmp"},
      {"-o"},
      {"-x", "-o", "o.bmp", "a"},
      {"-m", "1.5", "-o", "o.bmp", "a"},
      {"-m", "2147483648", "-o", "o.bmp", "a"},
      {"-o", "o.ico", "a"},
      {"-o", "o.jpg", "a"},
      {"-o", "-", "a"},
      {"-o", "o.png", "--format", "gif", "a"},
      {"--check", "-o", "o.bmp", "a"},
      {"--check", "--trace", "a"},
      {"--check"},
      {"--trace", "-o", "-", "--format", "png", "a"},
      {"--move-limit"},
      {"--bogus", "-o", "o.bmp", "a"},
      {"--check", "--color=sometimes", "a"},
      {"--check", "--diagnostics-format=xml", "a"},
      {"--diagnostics-format=json", "-o", "o.bmp", "a"},
      {"--compare", "t.task"},
      {"--compare", "t.task", "--trace", "a"},
      {"--compare", "t.task", "--make-task", "-o", "t2.task", "a"},
      {"--compare", "t.task", "-o", "d.bmp", "a", "b"},
      {"--compare", "t.task", "-o", "d.svg", "a"},
      {"--compare", "t.task", "-o", "-", "--format", "png", "a"},
      {"--compare", "t.task", "--tolerance", "-1", "a"},
      {"--compare", "t.task", "--allowance", "490001", "a"},
      {"--compare", "t.task", "--title-en", "House", "a"},
      {"--report", "class.html", "-o", "o.bmp", "a"},
      {"--make-task", "a"},
      {"--make-task", "-o", "-", "a"},
      {"--colour-counts", "-o", "o.bmp", "a"},
      {"--hint-cs", "Otoč se.", "-o", "o.bmp", "a"},
      {"--solution", "-o", "o.bmp", "a"},
      {"--make-task", "--solution-after", "2", "-o", "t.task", "a"},
      {"--make-task", "--solution", "--solution-after", "-1", "-o", "t.task", "a"},
      {"--make-task", "--solution", "--solution-after", "1001", "-o", "t.task", "a"},
      {"--make-task", "--solution", "--solution-after", "never", "-o", "t.task", "a"},
      {"--make-task", "--hint-cs", "a", "--hint-cs", "b", "--hint-en", "a", "-o", "t.task", "a"},
      {"--make-task", "--id", "a house", "-o", "t.task", "a"},
      {"--make-task", "--id", std::string(65, 'a'), "-o", "t.task", "a"},
      {"--id", "house", "-o", "o.bmp", "a"},
      {"--make-lesson", "-o", "l.lesson"},
      {"--make-lesson", "a.task"},
      {"--make-lesson", "-o", "-", "a.task"},
      {"--make-lesson", "--make-task", "-o", "l.lesson", "a.task"},
      {"--make-lesson", "--compare", "t.task", "a.task"},
      {"--make-lesson", "--hint-cs", "a", "-o", "l.lesson", "a.task"},
      {"--make-lesson", "--instruction-cs", "a", "-o", "l.lesson", "a.task"},
      {"--make-lesson", "--tolerance", "3", "-o", "l.lesson", "a.task"},
      {"--make-task", "--intro-cs", "Ahoj", "-o", "t.task", "a"},
      // a class's results
      {"--results", "r.csv", "-o", "o.bmp", "a"},
      {"--feedback", "f.zip", "--check", "a"},
      {"--compare", "t.task", "--moodle-grades", "g.csv", "a"},
      {"--compare", "t.task", "--moodle-worksheet", "w.csv", "a"},
      {"--compare", "t.task", "--points", "3", "a"},
      {"--compare", "t.task", "--moodle-columns", "a,b,c,d", "a"},
      {"--compare", "t.task", "--moodle-worksheet", "w.csv", "--moodle-grades", "g.csv",
       "--moodle-columns", "a,b,c", "a"},
      {"--compare", "t.task", "--moodle-worksheet", "w.csv", "--moodle-grades", "g.csv", "--points",
       "-1", "a"},
      {"--compare", "t.task", "--moodle-worksheet", "w.csv", "--moodle-grades", "g.csv", "--points",
       "ten", "a"},
      {"--compare", "t.task", "--moodle-worksheet", "w.csv", "--moodle-grades", "g.csv", "--points",
       "", "a"},
      {"--compare", "t.task", "--results", "r.csv", "--order", "size", "a"},
      {"--compare", "t.task", "--order", "name", "a"},
      // a worksheet
      {"--worksheet", "a.task"},
      {"--worksheet", "-o", "s.pdf"},
      {"--worksheet", "-o", "s.svg", "a.task"},
      {"--worksheet", "-o", "pdf", "a.task"},
      {"--worksheet", "--format", "png", "-o", "-", "a.task"},
      {"--worksheet", "--trace", "-o", "s.pdf", "a.task"},
      {"--worksheet", "--make-task", "-o", "s.pdf", "a.task"},
      {"--worksheet", "--make-lesson", "-o", "s.pdf", "a.task"},
      {"--worksheet", "--compare", "t.task", "a.task"},
      {"--worksheet", "--solution", "-o", "s.pdf", "a.task"},
      {"--worksheet", "--title-cs", "Tvary", "-o", "s.pdf", "a.task"},
      {"--with-solutions", "-o", "o.pdf", "a"},
      {"--make-lesson", "--with-solutions", "-o", "l.lesson", "a.task"},
  };
  // Too many hints are tested apart because the list is built in a loop: hint runs from 0 to 20
  // inclusive, which makes 21 hints. They follow the source, which is allowed.
  std::vector<std::string> manyHints = {"--make-task", "-o", "t.task", "a"};
  for (int hint = 0; hint <= 20; ++hint) manyHints.insert(manyHints.end(), {"--hint-en", "x"});
  for (const auto& arguments : bad) {
    EXPECT_THROW(ParseRenderOptions(arguments), EUsageError) << testing::PrintToString(arguments);
  }
  EXPECT_THROW(ParseRenderOptions(manyHints), EUsageError);
  // That this line throws is already checked by the table; here the exception is caught to read
  // its message, which must list the formats the user can choose.
  try {
    ParseRenderOptions({"-o", "o.ico", "a"});
  } catch (const EUsageError& error) {
    EXPECT_NE(error.Message().find("bmp, png, svg or pdf"), std::string::npos);
  }
}

// The limit carries its finished message, with the source's path in front, so a reader of the
// error knows which program was too long.
TEST(RenderOptions, CommandFileCapIsOneGibibyteAndNamesTheSource) {
  const TSizeLimit limit = CommandFileLimitFor("/dev/zero");
  // 1 GiB is 1024 * 1024 * 1024 = 1073741824 bytes.
  EXPECT_EQ(limit.Bytes, 1073741824u);
  EXPECT_EQ(limit.Message, "/dev/zero: the program is too long (its command file passes 1 GiB)");
}

}  // namespace
