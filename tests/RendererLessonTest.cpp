// turtle-render --make-task with hints and a solution, and --make-lesson, as a teacher runs them:
// what goes into the files, the ids a lesson's tasks get, and the files and command lines that
// make no task or lesson.
#include <gtest/gtest.h>

#include "LessonFile.h"
#include "LessonMaker.h"
#include "TaskFile.h"
#include "support/RunRenderer.h"
#include "support/TempFolder.h"

namespace {

// The newline at the end matters: the solution in the task is compared with this whole text, so a
// program trimmed on its way into the file would fail the test.
const char kSquare[] = "p(2) f(100) ri(90) f(100) ri(90) f(100) ri(90) f(100)\n";
const char kRoof[] = "ri(90) ri(30) f(100) ri(120) f(100)\n";

// It is a TempFolder itself, so it goes to Render and ReadBytes directly. The base is constructed
// first, so the folder is there when the body writes the two programs.
class LessonFolder : public TempFolder {
 public:
  LessonFolder() {
    WriteBytes(*this / "square.txt", kSquare);
    WriteBytes(*this / "roof.txt", kRoof);
  }
  // The file is read back by the program's own reader, so the tests check fields and do not depend
  // on how the file is laid out.
  Task TaskIn(const std::string& name) const { return ReadTaskFile(ReadBytes(*this / name), name); }
  Lesson LessonIn(const std::string& name) const {
    return ReadLessonFile(ReadBytes(*this / name), name);
  }
};

TEST(RendererLesson, MakeTaskPutsInTheHintsPairedAndTheSolutionOnlyWhenAsked) {
  LessonFolder folder;
  // The hints are given as Czech, English, Czech, English, and the first of one language is paired
  // with the first of the other. The shell needs the quotes, as the hints hold spaces and
  // brackets.
  const auto made = Render(folder,
                           "--make-task --id house --hint-cs 'Nejdřív čtverec.' --hint-en 'The "
                           "square first.' --hint-cs 'Střecha: ri(30).' --hint-en 'The roof: "
                           "ri(30).' --solution --solution-after 2 -o house.task square.txt "
                           "roof.txt");
  ASSERT_EQ(made.status, 0);
  // The teacher is told that the file gives the solution away.
  EXPECT_EQ(made.errors,
            "turtle-render: note: house.task holds the solution, which anyone who opens it, or a "
            "link or package made of it, can read\n");
  const Task house = folder.TaskIn("house.task");
  EXPECT_EQ(house.Id, "house");
  EXPECT_EQ(house.Hints, (std::vector<TaskTexts>{{"Nejdřív čtverec.", "The square first."},
                                                 {"Střecha: ri(30).", "The roof: ri(30)."}}));
  // One entry per program, in the order of the command line, so the square comes before the roof.
  EXPECT_EQ(house.Solution, (std::vector<std::string>{kSquare, kRoof}));
  EXPECT_EQ(house.SolutionAfter, 2);

  const auto plain =
      Render(folder, "--make-task --hint-en 'Four sides.' -o square.task square.txt");
  ASSERT_EQ(plain.status, 0);
  EXPECT_EQ(plain.errors, "");
  const Task square = folder.TaskIn("square.task");
  // A hint given in one language only keeps its pair, with the other text empty.
  EXPECT_EQ(square.Hints, (std::vector<TaskTexts>{{"", "Four sides."}}));
  EXPECT_TRUE(square.Solution.empty());
  // The raw bytes are searched as well as the Solution field, so the program's text may not be
  // anywhere in a task made without --solution.
  EXPECT_EQ(ReadBytes(folder / "square.task").find("f(100)"), std::string::npos);
}

TEST(RendererLesson, ASolutionThatCannotGoIntoATaskIsRefused) {
  LessonFolder folder;
  // The literal is split after \xe8 because a hex escape takes in all the hex digits that follow,
  // and the "e" of "ek" is one. In UTF-8 the byte e8 must be followed by continuation bytes, which
  // "e" is not, so the text is not valid UTF-8.
  WriteBytes(folder / "cp1250.txt",
             "if(0){ Dome\xe8"
             "ek } p(2) f(100)\n");
  // The program of a pipe is there once only, for the run.
  const std::string piped = std::string("sh -c 'cat square.txt | ") + TURTLE_RENDER + " \"$@\"' sh";
  struct Case {
    std::string arguments;
    // This is the command Render runs. In the piped one, the last "sh" becomes $0 of the inner
    // shell, so the test's arguments arrive whole in "$@".
    std::string program;
    std::string errors;
  };
  const Case cases[] = {
      {"--make-task --solution -o t.task /dev/stdin", piped,
       "turtle-render: --solution needs each program as a file, to read it again: /dev/stdin is "
       "not one\n"},
      {"--make-task --solution -o t.task cp1250.txt", TURTLE_RENDER,
       "turtle-render: a task's texts and programs must be UTF-8 text: save the programs as "
       "UTF-8\n"},
  };
  for (const Case& c : cases) {
    const auto result = Render(folder, c.arguments, c.program);
    EXPECT_EQ(result.status, 1) << c.arguments;
    EXPECT_EQ(result.errors, c.errors) << c.arguments;
    // A refusal must leave no task file behind, not even a partly written one.
    EXPECT_FALSE(std::filesystem::exists(folder / "t.task")) << c.arguments;
  }
}

// A task's own id is kept; one without gets one from its English title, its Czech one, or its
// file's name, numbered where it is taken.
TEST(RendererLesson, MakeLessonKeepsTheTasksIdsAndMakesTheMissingOnes) {
  LessonFolder folder;
  const std::string square = " square.txt";
  // Only the first task has an id. The last title differs from the second one's by "!", which an
  // id cannot keep, so both ask for "a-house". The leading space in square parts the program's
  // name from the options.
  for (const char* options : {"--id a-house -o given.task", "--title-en 'A house' -o english.task",
                              "--title-cs 'Dva čtverce' -o czech.task", "-o 'Moje úloha 2.task'",
                              "--title-en 'A house!' -o again.task"}) {
    ASSERT_EQ(Render(folder, std::string("--make-task ") + options + square).status, 0) << options;
  }
  // The task without an id stands before the one that owns "a-house". The given id must therefore
  // be set aside before any is made, or english.task would take it first.
  ASSERT_EQ(Render(folder,
                   "--make-lesson --title-cs 'První kroky' --title-en 'First steps' --intro-cs "
                   "'Ahoj.' --intro-en 'Hello.' -o first.lesson english.task given.task "
                   "czech.task 'Moje úloha 2.task' again.task")
                .status,
            0);
  const Lesson lesson = folder.LessonIn("first.lesson");
  EXPECT_EQ(lesson.Id, "first-steps");
  EXPECT_EQ(lesson.Title, (TaskTexts{"První kroky", "First steps"}));
  EXPECT_EQ(lesson.Introduction, (TaskTexts{"Ahoj.", "Hello."}));
  std::vector<std::string> ids;
  for (const Task& task : lesson.Tasks) ids.push_back(task.Id);
  // english.task finds "a-house" taken and gets "a-house-2"; again.task then finds both taken and
  // gets "a-house-3". The fourth task has no title, so its id comes from the file's name without
  // ".task".
  EXPECT_EQ(ids, (std::vector<std::string>{"a-house-2", "a-house", "dva-ctverce", "moje-uloha-2",
                                           "a-house-3"}));

  // An id given by the teacher is kept as it is, underscore included, while those made from titles
  // use hyphens.
  ASSERT_EQ(Render(folder, "--make-lesson --id lines_1 -o named.lesson czech.task").status, 0);
  EXPECT_EQ(folder.LessonIn("named.lesson").Id, "lines_1");
  ASSERT_EQ(Render(folder, "--make-lesson --title-cs 'Čáry' -o czech.lesson czech.task").status, 0);
  EXPECT_EQ(folder.LessonIn("czech.lesson").Id, "cary");
}

// Tasks that cannot be taken in end with status 1 and an exact message, while a command line
// without any task file is a usage error with status 2. Two equal ids that were both given are
// refused and not numbered, unlike the made ones above.
TEST(RendererLesson, MakeLessonRefusesTasksItCannotTakeIn) {
  LessonFolder folder;
  ASSERT_EQ(Render(folder, "--make-task --id same -o one.task square.txt").status, 0);
  ASSERT_EQ(Render(folder, "--make-task --id same -o two.task roof.txt").status, 0);
  struct Case {
    std::string arguments;
    std::string errors;
  };
  // In the second and third cases a good task comes first, so the bad one must stop the lesson
  // even after another was accepted.
  const Case cases[] = {
      {"--make-lesson -o l.lesson one.task two.task",
       "turtle-render: two of the tasks are \"same\": give each an id of its own (--make-task "
       "--id)\n"},
      {"--make-lesson -o l.lesson one.task square.txt",
       "turtle-render: square.txt is not a task file\n"},
      {"--make-lesson -o l.lesson one.task missing.task",
       "turtle-render: cannot open the task file missing.task\n"},
      // A device without end is read only as far as a lesson file may be large.
      {"--make-lesson -o l.lesson /dev/zero",
       "turtle-render: /dev/zero is larger than a lesson file can be (64 MiB)\n"},
      {"--make-lesson -o l.lesson .", "turtle-render: cannot open the task file .\n"},
  };
  for (const Case& c : cases) {
    const auto result = Render(folder, c.arguments);
    EXPECT_EQ(result.status, 1) << c.arguments;
    EXPECT_EQ(result.errors, c.errors) << c.arguments;
    EXPECT_FALSE(std::filesystem::exists(folder / "l.lesson")) << c.arguments;
  }
  const auto usage = Render(folder, "--make-lesson -o l.lesson");
  EXPECT_EQ(usage.status, 2);
  // Only the beginning is compared, so the text after the first line may change freely.
  EXPECT_TRUE(usage.errors.starts_with("turtle-render: no task file given\n")) << usage.errors;
}

// The English title is used if it gives an id, otherwise the Czech one: "  " gives nothing, so
// "ŘEKA 2" makes "reka-2". Accented letters lose their accents, a run of other characters becomes
// one hyphen, and none stays at the ends. "Æ" has no plain letter here and is dropped. Of 100
// letters 48 are kept.
TEST(RendererLesson, IdsOfTitles) {
  struct Case {
    TaskTexts title;
    std::string id;
  };
  const Case cases[] = {
      {{"Čtverec", "A square"}, "a-square"},
      {{"Žluťoučký kůň", ""}, "zlutoucky-kun"},
      {{"ŘEKA 2", "  "}, "reka-2"},
      {{"  -- Dům č. 12 --  ", ""}, "dum-c-12"},
      {{"Æsop's Tower", ""}, "sop-s-tower"},
      {{"", "\xff\xfe broken"}, "broken"},
      {{"", ""}, ""},
      {{"", std::string(100, 'x')}, std::string(48, 'x')},
  };
  // Two empty titles give an empty id, so a caller needs another source for it, as --make-lesson
  // has in the file's name.
  for (const Case& c : cases) EXPECT_EQ(IdOfTitle(c.title), c.id) << c.title.Czech;
}

}  // namespace
