// The rule by which a pupil's files count for a lesson's tasks: by the picture first, then by
// the name's beginning, and the best of a task's files standing for it.
#include <gtest/gtest.h>

#include "LessonWork.h"

namespace {

const std::vector<LessonTaskNames> kLesson = {{"square", {"Čtverec", "Square"}},
                                              {"house", {"Domeček", "House"}},
                                              {"house-roof", {"Střecha", "Roof"}}};

const ProgramJudgement kMatch{true, 0, false};
const ProgramJudgement kNear{false, 40, false};
const ProgramJudgement kFar{false, 4000, false};

TEST(LessonWork, FoldedNamesCompareWithoutCaseAccentsOrSeparators) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Domeček", "domecek"},         {"DVA_ČTVERCE", "dva-ctverce"},
      {"dva čtverce", "dva-ctverce"}, {"ŘÍŠE-ŽÚŽ", "rise-zuz"},
      {"x\xFFy", "x\xFFy"},           {"", ""},
      {"ůň.txt", "un.txt"},           {"Ab9", "ab9"},
  };
  for (const auto& [name, folded] : cases) EXPECT_EQ(FoldedName(name), folded) << name;
}

TEST(LessonWork, AFileCountsForTheTaskItMatchesElseByItsName) {
  struct Case {
    FileAgainstLesson file;
    std::optional<std::size_t> task;
  };
  const std::vector<Case> cases = {
      // by the picture, whatever the name says; the first match in the lesson's order
      {{"roof.txt", {kFar, kMatch, kNear}}, 1},
      {{"house.txt", {kMatch, kMatch, kFar}}, 0},
      // by the id or a title in either language, its case and accents aside
      {{"square-2.txt", {kFar, kFar, kFar}}, 0},
      {{"domecek.txt", {kFar, kNear, kFar}}, 1},
      {{"Střecha pokus.txt", {kFar, kFar, kFar}}, 2},
      {{"ROOF.TXT", {kFar, kFar, kFar}}, 2},
      // the longest name that the file's begins with: "house-roof" over "house"
      {{"house-roof.txt", {kFar, kFar, kFar}}, 2},
      {{"house_roof2.txt", {kFar, kFar, kFar}}, 2},
      // only the last part of the path counts
      {{"square/pokus.txt", {kFar, kFar, kFar}}, std::nullopt},
      {{"pokus/house.txt", {kFar, kFar, kFar}}, 1},
      // a file that could not be drawn counts by its name alone
      {{"square.txt", {}}, 0},
      {{"kresba.txt", {}}, std::nullopt},
      {{"kresba.txt", {kFar, kNear, kFar}}, std::nullopt},
      {{"", {kFar, kFar, kFar}}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(TaskOfFile(c.file, kLesson), c.task) << c.file.File;
}

TEST(LessonWork, TheBestOfATasksFilesStandsForIt) {
  struct Case {
    const char* what;
    std::vector<FileAgainstLesson> files;
    std::vector<std::optional<std::size_t>> chosen;
  };
  const std::vector<Case> cases = {
      {"none", {}, {std::nullopt, std::nullopt, std::nullopt}},
      {"a match over a near one of the same task's name",
       {{"square-1.txt", {kNear, kFar, kFar}}, {"x.txt", {kMatch, kFar, kFar}}},
       {1, std::nullopt, std::nullopt}},
      {"the smaller difference, the earlier of equals",
       {{"house-a.txt", {kFar, kFar, kFar}},
        {"house-b.txt", {kFar, kNear, kFar}},
        {"house-c.txt", {kFar, kNear, kFar}}},
       {std::nullopt, 1, std::nullopt}},
      {"a file that cannot be drawn only where nothing else counts",
       {{"roof.txt", {}}, {"square.txt", {}}, {"square-2.txt", {kFar, kFar, kFar}}},
       {2, std::nullopt, 0}},
      {"an unmatched file with no task's name counts for none",
       {{"kresba.txt", {kNear, kNear, kNear}}},
       {std::nullopt, std::nullopt, std::nullopt}},
  };
  for (const Case& c : cases) EXPECT_EQ(FilesOfTasks(c.files, kLesson), c.chosen) << c.what;
}

}  // namespace
