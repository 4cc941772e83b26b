// The built-in lessons (tasks/lessons.json), as the build makes them with turtle-render: each
// lesson file reads back with its texts and its tasks in the list's order, every built-in task
// is in a lesson, and each task's target is its reference program's picture, which the task's
// own comparison matches.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "InkMask.h"
#include "LessonFile.h"
#include "PictureComparison.h"
#include "support/DrawProgram.h"

namespace {

const std::string kTasks = std::string(SOURCE_DIR) + "/tasks/";

std::string ReadText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

nlohmann::json Index(const char* name) {
  return nlohmann::json::parse(ReadText(kTasks + name));
}

TEST(BuiltInLessons, EachIsMadeWithItsTextsAndTasksInOrderAndEveryTaskIsInOne) {
  const nlohmann::json index = Index("tasks.json");
  std::map<std::string, nlohmann::json> tasks;
  for (const nlohmann::json& task : index.at("tasks")) tasks[task.at("id")] = task;
  std::set<std::string> inLessons;
  const nlohmann::json lessons = Index("lessons.json").at("lessons");
  EXPECT_GE(lessons.size(), 3u);
  for (const nlohmann::json& entry : lessons) {
    const std::string id = entry.at("id");
    const std::string path = std::string(BUILT_IN_DIR) + "/lessons/" + id + ".lesson";
    const Lesson lesson = ReadLessonFile(ReadText(path), path);
    EXPECT_EQ(lesson.Id, id);
    for (const TaskTexts* texts : {&lesson.Title, &lesson.Introduction}) {
      EXPECT_FALSE(texts->Czech.empty()) << id;
      EXPECT_FALSE(texts->English.empty()) << id;
    }
    std::vector<std::string> ids;
    for (const Task& task : lesson.Tasks) {
      ids.push_back(task.Id);
      const nlohmann::json& listed = tasks.at(task.Id);
      EXPECT_EQ(task.Title.Czech, listed.at("title").at("cs")) << task.Id;
      EXPECT_EQ(task.Hints.size(), listed.value("hints", nlohmann::json::array()).size())
          << task.Id;
      for (const TaskTexts& hint : task.Hints) {
        EXPECT_FALSE(hint.Czech.empty() || hint.English.empty()) << task.Id;
      }
      // The page and the lessons are for pupils: no built-in task gives its solution away.
      EXPECT_TRUE(task.Solution.empty()) << task.Id;
      inLessons.insert(task.Id);
    }
    EXPECT_EQ(ids, entry.at("tasks").get<std::vector<std::string>>()) << id;
  }
  for (const auto& [id, task] : tasks) EXPECT_TRUE(inLessons.contains(id)) << id;
}

TEST(BuiltInLessons, EachTasksReferenceMatchesItsTargetByTheTasksOwnRule) {
  const nlohmann::json index = Index("tasks.json");
  std::map<std::string, std::string> programs;
  for (const nlohmann::json& task : index.at("tasks")) {
    programs[task.at("id")] = ReadText(kTasks + task.at("program").get<std::string>());
  }
  const nlohmann::json lessons = Index("lessons.json");
  for (const nlohmann::json& entry : lessons.at("lessons")) {
    const std::string path =
        std::string(BUILT_IN_DIR) + "/lessons/" + entry.at("id").get<std::string>() + ".lesson";
    for (const Task& task : ReadLessonFile(ReadText(path), path).Tasks) {
      const TBitmap reference = DrawProgram(programs.at(task.Id));
      EXPECT_EQ(InkOf(task.Target).Ink, InkOf(reference).Ink) << task.Id;
      EXPECT_TRUE(ComparisonTarget(task.Target, task.Settings).Compare(reference).Matches)
          << task.Id;
    }
  }
}

}  // namespace
