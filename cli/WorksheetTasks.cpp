#include "WorksheetTasks.h"

namespace {

WorksheetWords WordsIn(const Language& language) {
  constexpr int kTargetPixels = TBitmap::kDefaultSize;
  return {
      // TRANSLATORS: at the top of a pupil's worksheet, before the line for the pupil's name.
      .Name = Format(Msg("Name:"), language),
      // TRANSLATORS: above the lines beside a task's picture, where the pupil writes.
      .Program = Format(Msg("Your program:"), language),
      // TRANSLATORS: above the same lines in the teacher's copy, which holds the solution.
      .Solution = Format(Msg("Solution:"), language),
      .NoSolution = Format(Msg("This task holds no solution."), language),
      .TeachersCopy = Format(Msg("Teacher's copy, with the solutions"), language),
      .Scale = Format(
          // TRANSLATORS: at the foot of each page, for the pupils; a step is the turtle's, f(1).
          Msg("Each picture is printed {centimetres} cm wide: 1 mm is {per_millimetre} steps "
              "of the turtle, and the grid's squares are {grid} steps across. The turtle "
              "starts where the middle lines cross, heading where the triangle points.")
              .With("centimetres", kWorksheetTargetMillimetres / 10)
              .With("per_millimetre", kTargetPixels / kWorksheetTargetMillimetres)
              .With("grid", kWorksheetGridPixels),
          language),
  };
}

// Each program from a line of its own, without the line breaks it ends in, which would print
// as empty lines between them.
std::optional<std::string> SolutionText(const std::vector<std::string>& programs) {
  if (programs.empty()) return std::nullopt;
  std::string text;
  for (const std::string& program : programs) {
    if (!text.empty()) text += '\n';
    text += program.substr(0, program.find_last_not_of("\r\n") + 1);
  }
  return text;
}

}  // namespace

const std::string& InLanguage(const TaskTexts& texts, const Language& language) {
  const bool czech = language.Code == "cs";
  const std::string& wanted = czech ? texts.Czech : texts.English;
  return wanted.empty() ? (czech ? texts.English : texts.Czech) : wanted;
}

WorksheetTask WorksheetTaskOf(Task task, const Language& language) {
  return {InLanguage(task.Title, language), InLanguage(task.Instruction, language),
          std::move(task.Target), SolutionText(task.Solution)};
}

Worksheet WorksheetOf(std::vector<Task> tasks, bool withSolutions, const Language& language) {
  Worksheet sheet{.Tasks = {}, .Words = WordsIn(language), .WithSolutions = withSolutions};
  for (Task& task : tasks) sheet.Tasks.push_back(WorksheetTaskOf(std::move(task), language));
  return sheet;
}
