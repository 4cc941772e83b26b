// The lesson file: what is written is read back the same, each task whole; a file that is
// damaged, too large, of another version or with ids missing or repeated is an error with its
// reason, never a crash.
#include "LessonFile.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "InkMask.h"
#include "TaskFile.h"
#include "support/DrawProgram.h"

namespace {

using Json = nlohmann::ordered_json;

// Builds a task whose target is the picture that the given program draws. The texts are pairs,
// Czech first and English second.
Task TaskOf(const std::string& id, const std::string& program, bool colourCounts) {
  Task task;
  task.Id = id;
  task.Title = {"Úloha " + id, "Task " + id};
  task.Instruction = {"Nakresli to.", "Draw it."};
  task.Target = DrawProgram(program);
  task.MoveLimit = 40;
  task.Settings = {1, 9, colourCounts, colourCounts ? 5 : 0};
  return task;
}

// The lesson the tests below start from. Only the middle task has hints, a solution and a colour
// that counts, so both filled and empty optional parts go through the file. The tests reach the
// tasks by position and use the id "line" of the first, so a change of order here breaks them.
Lesson ThreeTasks() {
  Lesson lesson;
  lesson.Id = "pen-and-colour";
  lesson.Title = {"Pero a barva", "Pen and colour"};
  lesson.Introduction = {"Dnes budeš kreslit barevně.", "Today you draw in colour."};
  lesson.Tasks = {TaskOf("line", "p(2) f(100)", false),
                  TaskOf("red", "p(5) c(255,0,0) f(80) ri(90) c(0,0,255) f(80)", true),
                  TaskOf("dots", "p(1) f(1) p(0) f(9) p(1) f(1)", false)};
  lesson.Tasks[1].Hints = {{"Barva je c(255,0,0).", "The colour is c(255,0,0)."}};
  lesson.Tasks[1].Solution = {"p(5) c(255,0,0) f(80)\n", "ri(90) c(0,0,255) f(80)\n"};
  lesson.Tasks[1].SolutionAfter = 4;
  return lesson;
}

TEST(LessonFile, WrittenAndReadBackIsTheSameLesson) {
  const Lesson lesson = ThreeTasks();
  const Lesson read = ReadLessonFile(WriteLessonFile(lesson), "lesson.json");
  EXPECT_EQ(read.Id, lesson.Id);
  EXPECT_EQ(read.Title, lesson.Title);
  EXPECT_EQ(read.Introduction, lesson.Introduction);
  // An ASSERT, because the loop below indexes read.Tasks by the size of the original and would run
  // past the end of a shorter list.
  ASSERT_EQ(read.Tasks.size(), lesson.Tasks.size());
  for (std::size_t at = 0; at < lesson.Tasks.size(); ++at) {
    const Task& task = lesson.Tasks[at];
    const Task& back = read.Tasks[at];
    EXPECT_EQ(back.Id, task.Id);
    EXPECT_EQ(back.Title, task.Title);
    EXPECT_EQ(back.Instruction, task.Instruction);
    EXPECT_EQ(back.Hints, task.Hints);
    EXPECT_EQ(back.Solution, task.Solution);
    EXPECT_EQ(back.SolutionAfter, task.SolutionAfter);
    EXPECT_EQ(back.MoveLimit, task.MoveLimit);
    EXPECT_EQ(back.Settings.Tolerance, task.Settings.Tolerance);
    EXPECT_EQ(back.Settings.Allowance, task.Settings.Allowance);
    EXPECT_EQ(back.Settings.ColourCounts, task.Settings.ColourCounts);
    EXPECT_EQ(back.Settings.WidestPen, task.Settings.WidestPen);
    // The pictures are compared by their ink alone; the colours are compared after the loop, for
    // the one task in which they count.
    EXPECT_EQ(InkOf(back.Target).Ink, InkOf(task.Target).Ink) << task.Id;
  }
  EXPECT_EQ(InkColours(read.Tasks[1].Target), InkColours(lesson.Tasks[1].Target));
}

// Each task of a lesson is a whole task file's object: taken out, it reads as a task file.
TEST(LessonFile, EachTaskIsATaskFileOfItsOwn) {
  const Json document = Json::parse(WriteLessonFile(ThreeTasks()));
  const Task task = ReadTaskFile(document["tasks"][1].dump(), "red.task");
  EXPECT_EQ(task.Id, "red");
  EXPECT_EQ(task.Solution.size(), 2u);
}

TEST(LessonFile, LessonsWithoutIdsOrWithARepeatedOneAreNotWritten) {
  Lesson noId = ThreeTasks();
  noId.Id.clear();
  Lesson taskWithoutId = ThreeTasks();
  taskWithoutId.Tasks[2].Id.clear();
  Lesson repeated = ThreeTasks();
  repeated.Tasks[2].Id = "line";
  // Each of the three lessons breaks one rule: an empty lesson id, an empty task id, and a third
  // task that repeats the id of the first. The writer must refuse them itself, so that it cannot
  // produce a file which the reader would reject.
  for (const Lesson& lesson : {noId, taskWithoutId, repeated}) {
    EXPECT_THROW(WriteLessonFile(lesson), ELessonFileError);
  }
}

TEST(LessonFile, DamagedOrForeignFilesAreErrors) {
  const Json good = Json::parse(WriteLessonFile(ThreeTasks()));
  // This helper and the three after it copy the good document, alter one field and return the
  // text. The good one stays untouched, so each case has a single fault and its reason can be told
  // exactly.
  const auto changed = [&good](const char* field, const Json& value) {
    Json document = good;
    document[field] = value;
    return document.dump();
  };
  const auto without = [&good](const char* field) {
    Json document = good;
    document.erase(field);
    return document.dump();
  };
  const auto taskChanged = [&good](std::size_t task, const char* field, const Json& value) {
    Json document = good;
    document["tasks"][task][field] = value;
    return document.dump();
  };
  const auto taskWithout = [&good](std::size_t task, const char* field) {
    Json document = good;
    document["tasks"][task].erase(field);
    return document.dump();
  };
  Json many = good;
  // Stops at kMostLessonTasks + 1 tasks, one more than is allowed. The copies get the ids "t3",
  // "t4" and so on, as the lesson starts with three tasks; without new ids the file could be
  // refused for a repeated id instead of for its length.
  while (many["tasks"].size() <= kMostLessonTasks) {
    Json task = good["tasks"][0];
    task["id"] = "t" + std::to_string(many["tasks"].size());
    many["tasks"].push_back(task);
  }
  const std::string ink = good["tasks"][0]["ink"];
  struct Case {
    std::string text;
    const char* reason;  // the start of the message's id
    const char* said;    // what the message says of the place, "" for nothing
  };
  // Tasks are indexed from 0 here but counted from 1 in the messages, so a fault in task 1 is told
  // as "its task 2". A missing version is reported like a foreign one. Taking away "solution" is
  // blamed on "solution_after", which then refers to a solution that is not there.
  const Case cases[] = {
      {"", "{name} is not a lesson file", ""},
      {"{\"format\": \"turtledraw-lesson\"", "{name} is not a lesson file", ""},
      {good["tasks"][0].dump(), "{name} is not a lesson file", ""},
      {changed("format", "turtledraw-task"), "{name} is not a lesson file", ""},
      {changed("version", 2), "{name} is a lesson file of another version", ""},
      {without("version"), "{name} is a lesson file of another version", ""},
      {without("id"), "{name} is a damaged lesson file: its", "\"id\""},
      {changed("id", "pen and colour"), "{name} is a damaged lesson file: its", "\"id\""},
      {changed("title", "Pero a barva"), "{name} is a damaged lesson file: its", "\"title\""},
      {changed("introduction", Json{{"cs", "Ahoj"}}), "{name} is a damaged lesson file: its",
       "\"introduction\""},
      {without("tasks"), "{name} is a damaged lesson file: its", "\"tasks\""},
      {changed("tasks", Json::array()), "{name} is a damaged lesson file: its", "\"tasks\""},
      {changed("tasks", good["tasks"][0]), "{name} is a damaged lesson file: its", "\"tasks\""},
      {many.dump(), "{name} is a damaged lesson file: its", "\"tasks\""},
      {taskWithout(1, "id"), "{name} is a damaged lesson file: the", "\"id\" of its task 2"},
      {taskChanged(2, "id", "a b"), "{name} is a damaged lesson file: the", "\"id\" of its task 3"},
      {taskChanged(2, "id", "line"), "{name} is a damaged lesson file: two", "\"line\""},
      {taskChanged(0, "ink", ink.substr(4)), "{name} is a damaged lesson file: the",
       "\"ink\" of its task 1"},
      {taskChanged(1, "format", "turtledraw-lesson"), "{name} is a damaged lesson file: the",
       "\"format\" of its task 2"},
      {taskChanged(1, "version", 2), "{name} is a damaged lesson file: the",
       "\"version\" of its task 2"},
      {taskChanged(1, "hints", Json::array({7})), "{name} is a damaged lesson file: the",
       "\"hints\" of its task 2"},
      {taskWithout(1, "solution"), "{name} is a damaged lesson file: the",
       "\"solution_after\" of its task 2"},
      {std::string(kLargestLessonFile + 1, ' '), "{name} is larger than a lesson file can be", ""},
  };
  EXPECT_TRUE(IsLessonFile(good.dump()));
  for (const Case& c : cases) {
    // A lesson file, however damaged, is told from what is none and from what is too large.
    const std::string_view reason = c.reason;
    // The expected answer follows from the reason: a file that is damaged or of another version
    // still counts as a lesson file, while one that is something else or too large does not.
    EXPECT_EQ(IsLessonFile(c.text), !reason.starts_with("{name} is not a lesson file") &&
                                        !reason.starts_with("{name} is larger"))
        << c.text.substr(0, 200);
    try {
      // Reaching the next line means that the file was accepted, which is a failure for every row.
      // An exception of another type is not caught here and fails the test too.
      ReadLessonFile(c.text, "lesson.json");
      ADD_FAILURE() << "read: " << c.text.substr(0, 200);
    } catch (const ELessonFileError& error) {
      EXPECT_TRUE(std::string(error.Text().Id).starts_with(c.reason)) << error.Text().Id << "\n"
                                                                      << c.text.substr(0, 200);
      // rfind with position 0 can match only at the very start, so this checks that the message
      // opens with the name given to ReadLessonFile.
      EXPECT_EQ(error.Message().rfind("lesson.json ", 0), 0u) << error.Message();
      // Searching for an empty text succeeds at once, so rows with "" ask nothing about the place.
      EXPECT_NE(error.Message().find(c.said), std::string::npos) << error.Message();
    }
  }
}

// Any byte of a lesson file changed: the file is read, or refused with its reason; nothing else.
TEST(LessonFile, AChangedByteIsReadOrRefused) {
  const std::string good = WriteLessonFile(ThreeTasks());
  int refused = 0;
  // Tries every nineteenth byte, which spreads the changes over the whole file without reading it
  // once for each byte.
  for (std::size_t at = 0; at < good.size(); at += 19) {
    // The quote and the bracket upset the structure of the JSON, \xFF is never valid in UTF-8, and
    // '0' can leave the file well formed but with another value.
    for (const char replacement : {'"', ']', '\xFF', '0'}) {
      std::string changed = good;
      changed[at] = replacement;
      try {
        ReadLessonFile(changed, "lesson.json");
      } catch (const ELessonFileError&) {
        ++refused;
      }
    }
  }
  // Shows that the loop really did damage: if no change were refused, the test would otherwise
  // pass without having proved anything.
  EXPECT_GT(refused, 0);
}

}  // namespace
