// Tasks and pupils' attempts at them for the diagnosis's tests: the built-in tasks and figures
// of our own as targets, attempts made by changing a program's lines, and each attempt drawn,
// recorded and diagnosed.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Diagnosis.h"
#include "DrawProgram.h"
#include "RecordedRun.h"

namespace diagnosis_attempts {

inline const std::string kTasks = std::string(SOURCE_DIR) + "/tasks/";

inline std::string ReadText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A built-in task as turtle-render --make-task makes it from its program (the default
// tolerance and allowance, and the widest pen of the built-in programs), or one of our own.
struct BuiltInTask {
  std::string Program;
  Task Made;
};

inline const BuiltInTask& BuiltIn(const std::string& id) {
  static const std::map<std::string, BuiltInTask> tasks = [] {
    std::map<std::string, BuiltInTask> read;
    const nlohmann::json index = nlohmann::json::parse(ReadText(kTasks + "tasks.json"));
    for (const nlohmann::json& entry : index.at("tasks")) {
      BuiltInTask task;
      task.Program = ReadText(kTasks + entry.at("program").get<std::string>());
      task.Made.Target = DrawProgram(task.Program);
      task.Made.Settings.ColourCounts = entry.at("colour");
      task.Made.Settings.WidestPen = 3;
      read.emplace(entry.at("id"), std::move(task));
    }
    // Figures of our own that no turn or mirror maps onto themselves: a flag on its pole, and a
    // hook.
    for (const auto& [id, program] :
         {std::pair<const char*, const char*>{
              "flag", "p(2)\nf(120)\nri(90)\nf(60)\nri(90)\nf(30)\nri(90)\nf(60)\n"},
          {"hook", "p(2)\nf(100)\nri(90)\nf(50)\nri(45)\nf(40)\n"}}) {
      BuiltInTask task;
      task.Program = program;
      task.Made.Target = DrawProgram(task.Program);
      read.emplace(id, std::move(task));
    }
    return read;
  }();
  return tasks.at(id);
}

inline Task TaskOf(const std::string& program, bool colourCounts = false) {
  Task task;
  task.Target = DrawProgram(program);
  task.Settings.ColourCounts = colourCounts;
  task.Settings.WidestPen = 2;
  return task;
}

// The attempt drawn alone and diagnosed; its picture must not match.
inline Diagnosis DiagnoseAttempt(const Task& task, const std::string& attempt) {
  const ComparisonTarget target(task.Target, task.Settings);
  const RecordedRun run(attempt, task.MoveLimit);
  const PictureDifference difference = target.Compare(run.Picture());
  EXPECT_FALSE(difference.Matches) << attempt;
  return Diagnose(task, target, difference, run.Diagnosed());
}

// A program's lines, changed as an attempt changes them (lines from 1).
inline std::vector<std::string> LinesOf(const std::string& program) {
  std::vector<std::string> lines;
  std::istringstream in(program);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

inline std::string Joined(const std::vector<std::string>& lines) {
  std::string program;
  for (const std::string& line : lines) program += line + "\n";
  return program;
}

using Change = std::function<std::string(const std::string& program)>;

inline Change CutBefore(std::size_t line) {
  return [line](const std::string& program) {
    std::vector<std::string> lines = LinesOf(program);
    lines.resize(line - 1);
    return Joined(lines);
  };
}

inline Change Replaced(std::size_t line, std::string text) {
  return [line, text](const std::string& program) {
    std::vector<std::string> lines = LinesOf(program);
    lines.at(line - 1) = text;
    return Joined(lines);
  };
}

inline Change InsertedBefore(std::size_t line, std::string text) {
  return [line, text](const std::string& program) {
    std::vector<std::string> lines = LinesOf(program);
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(line - 1), text);
    return Joined(lines);
  };
}

inline Change Appended(std::string text) {
  return [text](const std::string& program) { return Joined(LinesOf(program)) + text; };
}

// Every l(...) written as ri(...) and every ri(...) as l(...).
inline std::string TurnsSwapped(const std::string& program) {
  return std::regex_replace(
      std::regex_replace(std::regex_replace(program, std::regex(R"(\bl\()"), "LEFT("),
                         std::regex(R"(\bri\()"), "l("),
      std::regex("LEFT\\("), "ri(");
}

// Every f(L) as f(round(L * percent / 100)).
inline Change MovesScaled(int percent) {
  return [percent](const std::string& program) {
    std::string result;
    const std::regex move(R"(f\((-?\d+)\))");
    std::size_t copied = 0;
    for (auto at = std::sregex_iterator(program.begin(), program.end(), move);
         at != std::sregex_iterator(); ++at) {
      result += program.substr(copied, at->position() - copied);
      result += "f(" + std::to_string(std::lround(std::stoi((*at)[1]) * percent / 100.0)) + ")";
      copied = at->position() + at->length();
    }
    return result + program.substr(copied);
  };
}

inline Change Prepended(std::string text) {
  return [text](const std::string& program) { return text + program; };
}

inline std::string WithoutPen(const std::string& program) {
  std::vector<std::string> lines;
  for (const std::string& line : LinesOf(program)) {
    if (!line.starts_with("p(")) lines.push_back(line);
  }
  return Joined(lines);
}

inline std::string IdOf(const Diagnosis& diagnosis) {
  return diagnosis.Text.Id;
}

inline void ExpectPlace(const std::optional<FindingPlace>& place,
                        const std::optional<FindingPlace>& expected, const std::string& name) {
  ASSERT_EQ(place.has_value(), expected.has_value()) << name;
  if (!expected) return;
  EXPECT_EQ(place->Line, expected->Line) << name;
  EXPECT_EQ(place->Column, expected->Column) << name;
  EXPECT_EQ(place->EndColumn, expected->EndColumn) << name;
}

}  // namespace diagnosis_attempts
