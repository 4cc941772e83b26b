// turtle-render --worksheet read back as a teacher's printer would take it: its words by
// pdftotext, each target by pdftoppm at the resolution that prints it 700 px wide again, judged
// by the task's own comparison; and the command lines and task files it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "Language.h"
#include "PictureComparison.h"
#include "PngFile.h"
#include "TaskFiles.h"
#include "WorksheetPdf.h"
#include "WorksheetTasks.h"
#include "support/RunRenderer.h"
#include "support/TempFolder.h"

namespace {

const char kHouse[] =
    "p(2) f(100) ri(90) f(100) ri(90) f(100) ri(90) f(100) ri(30) f(100) ri(120) f(100)";
const char kFlag[] = "p(3) c(255,0,0) f(150) ri(90) c(0,0,255) f(120) ri(90) c(0,128,0) f(60)";
const char kHouseCzech[] = "Nakresli domeček: čtverec a na něm střechu. Žluťoučký kůň úpěl ódy.";
const char kHouseEnglish[] = "Draw a house: a square with its roof on top.";

// 70 mm at this many dots per inch is 700 dots: 1 mm is 10.
constexpr int kTargetDpi = 254;

// A folder with two tasks, one of them comparing its colours, and a program that is no task.
class WorksheetFolder : public TempFolder {
 public:
  WorksheetFolder() {
    WriteBytes(*this / "house.txt", kHouse);
    WriteBytes(*this / "flag.txt", kFlag);
    EXPECT_EQ(Render(*this, std::string("--make-task --title-cs Domeček --title-en 'A house' ") +
                                "--instruction-cs '" + kHouseCzech + "' --instruction-en '" +
                                kHouseEnglish + "' -o house.task house.txt")
                  .status,
              0);
    EXPECT_EQ(Render(*this,
                     "--make-task --colour-counts --title-cs Vlajka --title-en Flag "
                     "--instruction-en 'Three colours.' -o flag.task flag.txt")
                  .status,
              0);
  }
};

std::string Collapsed(const std::string& text) {
  std::string out;
  for (char c : text) {
    const bool blank = c == ' ' || c == '\n' || c == '\f';
    if (!blank || (!out.empty() && out.back() != ' ')) out += blank ? ' ' : c;
  }
  return out;
}

// The sheet's text as pdftotext gives it, and its count of pages (each ends in a form feed).
struct SheetText {
  std::string Text;
  long Pages;
};

SheetText TextOf(const TempFolder& folder, const std::string& pdf) {
  const std::string command =
      "cd '" + folder.Path().string() + "' && " PDFTOTEXT " -enc UTF-8 " + pdf + " sheet.txt";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  const std::string text = ReadBytes(folder / "sheet.txt");
  return {Collapsed(text), std::count(text.begin(), text.end(), '\f')};
}

// The target's square of its page as pdftoppm draws it; for a printer, without smoothing the
// edges of what it fills into the colours around them.
DecodedPng TargetSquare(const TempFolder& folder, std::size_t page, const PlacedTarget& place,
                        bool forPrinter) {
  const auto dots = [](double points) {
    return std::to_string(std::lround(points / 72 * kTargetDpi));
  };
  const std::string command =
      "cd '" + folder.Path().string() + "' && " PDFTOPPM + (forPrinter ? " -aaVector no" : "") +
      " -png -r " + std::to_string(kTargetDpi) + " -f " + std::to_string(page + 1) + " -l " +
      std::to_string(page + 1) + " -singlefile -x " + dots(place.Left) + " -y " + dots(place.Top) +
      " -W 700 -H 700 sheet.pdf target";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  const std::string png = ReadBytes(folder / "target.png");
  DecodedPng decoded = DecodePng({png.begin(), png.end()});
  EXPECT_EQ(decoded.Width, 700);
  EXPECT_EQ(decoded.Height, 700);
  return decoded;
}

// The target as a printer takes it from sheet.pdf, the light colours (the grid, the start's
// mark) made white.
TBitmap PrintedTarget(const TempFolder& folder, std::size_t page, const PlacedTarget& place) {
  const DecodedPng square = TargetSquare(folder, page, place, true);
  TBitmap picture;
  for (int y = 0; y < std::min(square.Height, 700); ++y) {
    for (int x = 0; x < std::min(square.Width, 700); ++x) {
      const TPixel pixel = square.Pixels[static_cast<std::size_t>(y) * square.Width + x];
      const int lightest = std::min({pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF});
      picture.Row(y)[x] = lightest >= 0xB0 ? ColorToPixel(clWhite) : pixel;
    }
  }
  return picture;
}

TEST(RendererWorksheet, EveryTitleAndInstructionInTheReadersLanguage) {
  WorksheetFolder folder;
  struct Case {
    std::string program;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {TURTLE_RENDER,
       {"Name:", "1. A house", kHouseEnglish, "Your program:", "2. Flag", "Three colours.",
        "Each picture is printed 7 cm wide: 1 mm is 10 steps of the turtle, and the grid's "
        "squares are 100 steps across."}},
      // The flag's Czech instruction is empty: the English one stands in for it.
      {"LANG=cs_CZ.UTF-8 " TURTLE_RENDER,
       {"Jméno:", "1. Domeček", kHouseCzech, "Tvůj program:", "2. Vlajka", "Three colours.",
        "Každý obrázek je vytištěný 7 cm široký: 1 mm je 10 kroků želvy a čtverce mřížky mají "
        "100 kroků."}},
  };
  for (const Case& c : cases) {
    const auto result = Render(folder, "--worksheet -o sheet.pdf house.task flag.task", c.program);
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(result.errors, "");
    const SheetText sheet = TextOf(folder, "sheet.pdf");
    EXPECT_EQ(sheet.Pages, 1);
    for (const std::string& text : c.texts) {
      EXPECT_NE(sheet.Text.find(text), std::string::npos) << text << "\n" << sheet.Text;
    }
  }
}

TEST(RendererWorksheet, EachTargetPrintedMatchesItsTaskByTheTasksOwnComparison) {
  WorksheetFolder folder;
  ASSERT_EQ(Render(folder, "--worksheet -o sheet.pdf house.task flag.task house.task").status, 0);
  std::vector<Task> tasks;
  for (const char* name : {"house.task", "flag.task", "house.task"}) {
    tasks.push_back(ReadTasksAt(folder / name).at(0));
  }
  const auto pages = WorksheetPagesOf(WorksheetOf(tasks, false, LanguageNamed("en")));
  ASSERT_EQ(pages.size(), 2u);
  std::size_t compared = 0;
  for (std::size_t page = 0; page < pages.size(); ++page) {
    for (const PlacedTarget& place : pages[page].Targets) {
      const Task& task = tasks[place.Task];
      const TBitmap printed = PrintedTarget(folder, page, place);
      const PictureDifference difference = ComparePictures(task.Target, printed, task.Settings);
      EXPECT_TRUE(difference.Matches) << "task " << place.Task + 1 << ": missing "
                                      << difference.Missing << ", extra " << difference.Extra;
      // Another task's target, printed, is another picture: the comparison above can fail.
      const Task& other = tasks[place.Task == 1 ? 0 : 1];
      EXPECT_FALSE(ComparePictures(other.Target, printed, other.Settings).Matches);
      ++compared;
    }
  }
  EXPECT_EQ(compared, 3u);
}

TEST(RendererWorksheet, TheGridCrossesAtTheStartWhereTheTurtleIsMarked) {
  WorksheetFolder folder;
  ASSERT_EQ(Render(folder, "--worksheet -o sheet.pdf flag.task").status, 0);
  std::vector<Task> tasks{ReadTasksAt(folder / "flag.task").at(0)};
  const auto pages = WorksheetPagesOf(WorksheetOf(tasks, false, LanguageNamed("en")));
  const PlacedTarget& place = pages.at(0).Targets.at(0);
  const DecodedPng picture = TargetSquare(folder, 0, place, false);
  const auto at = [&](int x, int y) {
    return picture.Pixels[static_cast<std::size_t>(y) * picture.Width + x] & 0xFFFFFF;
  };
  const auto reddish = [](TPixel pixel) {
    return (pixel >> 16 & 0xFF) > (pixel >> 8 & 0xFF) + 40 && (pixel & 0xFF) < 0xE0;
  };
  const auto greyish = [](TPixel pixel) {
    const int red = pixel >> 16 & 0xFF, blue = pixel & 0xFF;
    return pixel != 0xFFFFFF && blue > red && red > 0xB0;
  };
  // The turtle's triangle to the left of the first stroke, below the start.
  EXPECT_TRUE(reddish(at(343, 355))) << std::hex << at(343, 355);
  EXPECT_FALSE(reddish(at(343, 300))) << std::hex << at(343, 300);
  // Grid lines every 100 px through the start, and none between them.
  for (int line : {50, 150, 250, 450, 550, 650}) {
    EXPECT_TRUE(greyish(at(line, 120))) << line << ": " << std::hex << at(line, 120);
    EXPECT_TRUE(greyish(at(620, line))) << line << ": " << std::hex << at(620, line);
  }
  EXPECT_EQ(at(100, 120), 0xFFFFFFu);
}

TEST(RendererWorksheet, LongInstructionWrapsAndFlowsOnToTheNextPage) {
  WorksheetFolder folder;
  std::string instruction;
  for (int word = 0; word < 1500; ++word) {
    instruction += (word > 0 ? " krok" : "krok") + std::to_string(word);
  }
  ASSERT_EQ(Render(folder, "--make-task --title-en Long --instruction-en '" + instruction +
                               "' -o long.task house.txt")
                .status,
            0);
  ASSERT_EQ(Render(folder, "--worksheet -o sheet.pdf house.task long.task").status, 0);
  const SheetText sheet = TextOf(folder, "sheet.pdf");
  EXPECT_GE(sheet.Pages, 2);
  // Every word in its order, whatever the lines and pages between them.
  std::size_t from = 0;
  for (int word = 0; word < 1500; word += 1) {
    const std::string wanted = "krok" + std::to_string(word) + " ";
    const auto found = sheet.Text.find(wanted, from);
    ASSERT_NE(found, std::string::npos) << wanted;
    from = found + wanted.size();
  }
}

// What a task file's JSON may hold in its texts that a terminal or cairo would take for more
// than text: control characters, escapes, a word far wider than the page.
TEST(RendererWorksheet, OddTextsAreDrawnAsText) {
  WorksheetFolder folder;
  std::string task = ReadBytes(folder / "house.task");
  const std::string instruction = "\"en\": \"" + std::string(kHouseEnglish) + "\"";
  const std::string odd = "Tab\\there, nul\\u0000, escape\\u001b[31m, bell\\u0007, 𝄞 " +
                          std::string(20000, 'x') + " end.";
  task.replace(task.find(instruction), instruction.size(), "\"en\": \"" + odd + "\"");
  WriteBytes(folder / "odd.task", task);
  const auto result = Render(folder, "--worksheet -o sheet.pdf odd.task");
  ASSERT_EQ(result.status, 0) << result.errors;
  const SheetText sheet = TextOf(folder, "sheet.pdf");
  EXPECT_GE(sheet.Pages, 2);
  for (const char* text : {"Tab here, nul", "escape", "end."}) {
    EXPECT_NE(sheet.Text.find(text), std::string::npos) << text;
  }
  EXPECT_EQ(sheet.Text.find('\x1b'), std::string::npos);
}

TEST(RendererWorksheet, TeachersCopySaysWhereATaskHoldsNoSolution) {
  WorksheetFolder folder;
  ASSERT_EQ(Render(folder, "--worksheet --with-solutions -o teacher.pdf house.task").status, 0);
  const SheetText sheet = TextOf(folder, "teacher.pdf");
  for (const char* text :
       {"Teacher's copy, with the solutions", "Solution:", "This task holds no solution."}) {
    EXPECT_NE(sheet.Text.find(text), std::string::npos) << text << "\n" << sheet.Text;
  }
  EXPECT_EQ(sheet.Text.find("Name:"), std::string::npos);
}

// A task that holds its solution, as the sheet gets it from the task: on the teacher's copy
// only, line by line.
TEST(RendererWorksheet, SolutionOnTheTeachersCopyOnly) {
  WorksheetFolder folder;
  for (const bool teacher : {true, false}) {
    Worksheet sheet =
        WorksheetOf({ReadTasksAt(folder / "house.task").at(0)}, teacher, LanguageNamed("cs"));
    sheet.Tasks[0].Solution = "p(2)\nf(100) ri(90) f(100)\nl(30) f(100) ri(120) f(100)";
    const auto pdf = EncodeWorksheet(sheet);
    WriteBytes(folder / "sheet.pdf", {pdf.begin(), pdf.end()});
    const SheetText text = TextOf(folder, "sheet.pdf");
    for (const char* line : {"p(2)", "f(100) ri(90) f(100)", "l(30) f(100) ri(120) f(100)"}) {
      EXPECT_EQ(text.Text.find(line) != std::string::npos, teacher) << line << "\n" << text.Text;
    }
    EXPECT_EQ(text.Text.find("Pro učitele, s řešeními") != std::string::npos, teacher);
  }
}

// Where each text first stands in the sheet's text, npos where it is not; so that the order
// of the tasks can be told.
std::vector<std::size_t> PlacesIn(const SheetText& sheet, const std::vector<std::string>& texts) {
  std::vector<std::size_t> places;
  for (const std::string& text : texts) places.push_back(sheet.Text.find(text));
  return places;
}

// A lesson stands for its tasks in its order, among the other sources in theirs.
TEST(RendererWorksheet, LessonPrintsEachOfItsTasksInItsOrder) {
  WorksheetFolder folder;
  ASSERT_EQ(Render(folder, "--make-lesson --title-en Shapes -o shapes.lesson flag.task house.task")
                .status,
            0);
  ASSERT_EQ(Render(folder, "--worksheet -o sheet.pdf shapes.lesson flag.task").status, 0);
  const SheetText sheet = TextOf(folder, "sheet.pdf");
  const auto places =
      PlacesIn(sheet, {"1. Flag", "Three colours.", "2. A house", kHouseEnglish, "3. Flag"});
  EXPECT_TRUE(std::is_sorted(places.begin(), places.end())) << sheet.Text;
  EXPECT_EQ(std::count(places.begin(), places.end(), std::string::npos), 0) << sheet.Text;
  EXPECT_EQ(sheet.Text.find("4. "), std::string::npos);
}

// A task made with --solution holds the sources' texts, which the teacher's copy prints in
// order, from a task file as from a lesson; the pupils' sheet never.
TEST(RendererWorksheet, TeachersCopyPrintsTheSolutionOfATaskMadeWithIt) {
  WorksheetFolder folder;
  WriteBytes(folder / "square.txt", "p(2)\nf(100) ri(90) f(100) ri(90) f(100) ri(90) f(100)\n\n");
  WriteBytes(folder / "roof.txt", "ri(30) f(100)\nri(120) f(100)");
  ASSERT_EQ(
      Render(folder, "--make-task --solution --title-en Roofed -o roofed.task square.txt roof.txt")
          .status,
      0);
  ASSERT_EQ(Render(folder, "--make-lesson -o roofed.lesson roofed.task flag.task").status, 0);
  const std::vector<std::string> solution = {
      "Solution: p(2) f(100) ri(90) f(100) ri(90) f(100) ri(90) f(100) ri(30) f(100) ri(120) "
      "f(100)"};
  for (const char* source : {"roofed.task", "roofed.lesson"}) {
    ASSERT_EQ(
        Render(folder, std::string("--worksheet --with-solutions -o teacher.pdf ") + source).status,
        0);
    const SheetText teacher = TextOf(folder, "teacher.pdf");
    EXPECT_NE(teacher.Text.find(solution[0]), std::string::npos) << source << "\n" << teacher.Text;
    ASSERT_EQ(Render(folder, std::string("--worksheet -o pupils.pdf ") + source).status, 0);
    const SheetText pupils = TextOf(folder, "pupils.pdf");
    EXPECT_EQ(pupils.Text.find("ri(120)"), std::string::npos) << source << "\n" << pupils.Text;
  }
  // The flag holds none, and its place on the teacher's copy says so.
  const SheetText lesson = TextOf(folder, "teacher.pdf");
  EXPECT_NE(lesson.Text.find("This task holds no solution."), std::string::npos);
}

// An A4 page, 210 x 297 mm in points, on standard output as in a file.
TEST(RendererWorksheet, SheetOnStandardOutputIsA4) {
  WorksheetFolder folder;
  ASSERT_EQ(Render(folder, "--worksheet -o - house.task").status, 0);
  const std::string pdf = ReadBytes(folder / "stdout.txt");
  EXPECT_TRUE(pdf.starts_with("%PDF-"));
  EXPECT_NE(pdf.find("/MediaBox [ 0 0 595.275591 841.889764 ]"), std::string::npos);
}

TEST(RendererWorksheet, RefusedCommandLinesAndTaskFilesWriteNoSheet) {
  WorksheetFolder folder;
  std::string damaged = ReadBytes(folder / "house.task");
  damaged.replace(damaged.find("\"ink\": \"") + 8, 4, "!!!!");
  WriteBytes(folder / "damaged.task", damaged);
  WriteBytes(folder / "cut.task", ReadBytes(folder / "house.task").substr(0, 300));
  std::filesystem::create_directory(folder / "folder.task");
  ASSERT_EQ(Render(folder, "--make-lesson -o lesson.lesson house.task").status, 0);
  std::string damagedLesson = ReadBytes(folder / "lesson.lesson");
  damagedLesson.replace(damagedLesson.find("\"ink\": \"") + 8, 4, "!!!!");
  WriteBytes(folder / "damaged.lesson", damagedLesson);
  struct Case {
    std::string arguments;
    int status;
    std::string errors;  // the start of standard error
  };
  const Case cases[] = {
      {"--worksheet -o sheet.pdf missing.task", 1,
       "turtle-render: cannot open the task file missing.task\n"},
      {"--worksheet -o sheet.pdf house.task house.txt", 1,
       "turtle-render: house.txt is not a task file\n"},
      {"--worksheet -o sheet.pdf damaged.task", 1,
       "turtle-render: damaged.task is a damaged task file: its \"ink\" cannot be read\n"},
      {"--worksheet -o sheet.pdf cut.task", 1, "turtle-render: cut.task is not a task file\n"},
      {"--worksheet -o sheet.pdf folder.task", 1,
       "turtle-render: cannot read the task file folder.task\n"},
      {"--worksheet -o sheet.pdf house.task damaged.lesson", 1,
       "turtle-render: damaged.lesson is a damaged lesson file: the \"ink\" of its task 1 cannot "
       "be read\n"},
      {"--worksheet -o sheet.pdf /dev/zero", 1,
       "turtle-render: /dev/zero is too large for a task file (more than 8 MiB)\n"},
      {"--worksheet house.task", 2,
       "turtle-render: --worksheet needs the sheet's name (-o SHEET.pdf)\nUsage:"},
      {"--worksheet -o sheet.pdf", 2,
       "turtle-render: --worksheet needs the task or lesson files to print (TASK...)\n"},
      {"--worksheet -o sheet.png house.task", 2,
       "turtle-render: a worksheet is a PDF: name it SHEET.pdf\n"},
      {"--worksheet --format png -o - house.task", 2,
       "turtle-render: a worksheet is a PDF: name it SHEET.pdf\n"},
      {"--with-solutions -o sheet.pdf house.task", 2,
       "turtle-render: --with-solutions goes with --worksheet\n"},
      {"--worksheet --make-task -o sheet.pdf house.task", 2,
       "turtle-render: --worksheet goes with none of --check, --trace, --compare, --make-task "
       "and --make-lesson\n"},
      {"--worksheet --make-lesson -o sheet.pdf house.task", 2,
       "turtle-render: --worksheet goes with none of --check, --trace, --compare, --make-task "
       "and --make-lesson\n"},
  };
  for (const Case& c : cases) {
    const auto result = Render(folder, c.arguments);
    EXPECT_EQ(result.status, c.status) << c.arguments << "\n" << result.errors;
    EXPECT_TRUE(result.errors.starts_with(c.errors)) << c.arguments << "\n" << result.errors;
    EXPECT_FALSE(std::filesystem::exists(folder / "sheet.pdf")) << c.arguments;
  }
  const auto czech =
      Render(folder, "--worksheet -o sheet.pdf missing.task", "LANG=cs_CZ.UTF-8 " TURTLE_RENDER);
  EXPECT_EQ(czech.errors, "turtle-render: soubor s úlohou missing.task nejde otevřít\n");
}

}  // namespace
