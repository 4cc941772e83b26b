// The built-in tasks (tasks/tasks.json and a reference program each): every task has its texts
// in Czech and English and a reference program, and the comparison
// tells three variants of each apart as it should: the first right turn written as a turn
// through a whole circle more matches, and the figure 10 px shifted, or drawn with every move
// 10 % longer, does not.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>

#include <nlohmann/json.hpp>

#include "PictureComparison.h"
#include "support/DrawProgram.h"

namespace {

const std::string kTasks = std::string(SOURCE_DIR) + "/tasks/";

std::string ReadText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct BuiltInTask {
  std::string Id;
  std::string Program;
  bool ColourCounts = false;
};

std::vector<BuiltInTask> BuiltInTasks() {
  const nlohmann::json index = nlohmann::json::parse(ReadText(kTasks + "tasks.json"));
  std::vector<BuiltInTask> tasks;
  for (const nlohmann::json& task : index.at("tasks")) {
    for (const char* language : {"cs", "en"}) {
      EXPECT_FALSE(task.at("title").at(language).get<std::string>().empty());
      EXPECT_FALSE(task.at("instruction").at(language).get<std::string>().empty());
    }
    tasks.push_back({task.at("id"), ReadText(kTasks + task.at("program").get<std::string>()),
                     task.at("colour")});
  }
  return tasks;
}

// Every move made 10 % longer.
std::string Larger(const std::string& program) {
  std::string result;
  const std::regex move(R"(f\((\d+)\))");
  std::size_t copied = 0;
  for (auto at = std::sregex_iterator(program.begin(), program.end(), move);
       at != std::sregex_iterator(); ++at) {
    result += program.substr(copied, at->position() - copied);
    result += "f(" + std::to_string(std::stoi((*at)[1]) * 11 / 10) + ")";
    copied = at->position() + at->length();
  }
  return result + program.substr(copied);
}

// The first right turn through a whole circle more: the same heading, so the same picture.
std::string FirstTurnAroundOnceMore(const std::string& program) {
  std::smatch turn;
  if (!std::regex_search(program, turn, std::regex(R"(ri\((\d+)\))"))) {
    return "ri(360)\n" + program;
  }
  return turn.prefix().str() + "ri(" + std::to_string(std::stoi(turn[1]) + 360) + ")" +
         turn.suffix().str();
}

// The whole figure 10 px to the right, the pen put down as the program puts it.
std::string Shifted(const std::string& program) {
  return "p(0)\nri(90)\nf(10)\nl(90)\n" + program;
}

TEST(BuiltInTasks, ThereAreTwelveOrMoreEachWithItsTextsAndAReferenceProgram) {
  const std::vector<BuiltInTask> tasks = BuiltInTasks();
  EXPECT_GE(tasks.size(), 12u);
  for (const BuiltInTask& task : tasks) EXPECT_FALSE(task.Program.empty()) << task.Id;
}

TEST(BuiltInTasks, ReferenceAndVariantsAreToldApartAsTheyShouldBe) {
  for (const BuiltInTask& task : BuiltInTasks()) {
    const TBitmap target = DrawProgram(task.Program);
    ComparisonSettings settings;
    settings.ColourCounts = task.ColourCounts;
    settings.WidestPen = 3;
    const ComparisonTarget prepared(target, settings);
    EXPECT_TRUE(prepared.Compare(target).Matches) << task.Id;
    const PictureDifference around =
        prepared.Compare(DrawProgram(FirstTurnAroundOnceMore(task.Program)));
    EXPECT_TRUE(around.Matches) << task.Id << ": missing " << around.Missing << ", extra "
                                << around.Extra;
    EXPECT_FALSE(prepared.Compare(DrawProgram(Shifted(task.Program))).Matches) << task.Id;
    EXPECT_FALSE(prepared.Compare(DrawProgram(Larger(task.Program))).Matches) << task.Id;
  }
}

}  // namespace
