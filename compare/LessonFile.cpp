/*
 * Turns a lesson into JSON text and back, holding both ways to one rule: the lesson has an id, and
 * each task an id no other task has. Writing checks the ids before it builds the document. Reading
 * goes from the cheapest test to the dearest: size, format, version, the lesson's own fields, its
 * tasks, then repeated ids. The first test that fails throws, so no half-read lesson is returned.
 * A field error from the task code is caught and thrown again with the lesson file's name.
 */
#include "LessonFile.h"

#include <algorithm>
#include <set>

#include "Language.h"
#include "TaskFile.h"
#include "TaskJson.h"

namespace {

constexpr char kFormatName[] = "turtledraw-lesson";

[[noreturn]] void Damaged(const std::string& name, const std::string& field) {
  throw ELessonFileError(Msg("{name} is a damaged lesson file: its \"{field}\" cannot be read")
                             .With("name", name)
                             .With("field", field));
}

// A task's field, told with the task's place in the lesson (from 1).
[[noreturn]] void DamagedTask(const std::string& name, std::size_t number,
                              const std::string& field) {
  throw ELessonFileError(
      Msg("{name} is a damaged lesson file: the \"{field}\" of its task {number} cannot be read")
          .With("name", name)
          .With("field", field)
          .With("number", static_cast<std::int64_t>(number)));
}

// The first id of a task that an earlier task has too, or nullptr.
const std::string* RepeatedId(const Lesson& lesson) {
  // The set keeps copies of the ids, but the pointer returned is into the lesson's own task, so it
  // holds only while the lesson's tasks stay as they are.
  std::set<std::string> seen;
  for (const Task& task : lesson.Tasks) {
    if (!seen.insert(task.Id).second) return &task.Id;
  }
  return nullptr;
}

bool SaysLessonFile(const TaskJson& document) {
  // The order matters: a constant JSON object must not be indexed by a key it lacks. Text that
  // failed to parse is no object either, so it ends here as false.
  return document.is_object() && document.contains("format") && document["format"] == kFormatName;
}

bool HasIds(const Lesson& lesson) {
  return IsTaskId(lesson.Id) && std::all_of(lesson.Tasks.begin(), lesson.Tasks.end(),
                                            [](const Task& task) { return IsTaskId(task.Id); });
}

}  // namespace

ELessonFileError::ELessonFileError(::Message text)
    : Exception(Format(text, {})), text_(std::move(text)) {}

std::string WriteLessonFile(const Lesson& lesson) {
  if (!HasIds(lesson) || RepeatedId(lesson)) {
    throw ELessonFileError(
        Msg("a lesson needs an id, and each of its tasks an id of its own, to be written"));
  }
  TaskJson document;
  document["format"] = kFormatName;
  document["version"] = kLessonFileVersion;
  document["id"] = lesson.Id;
  document["title"] = JsonOfTexts(lesson.Title);
  document["introduction"] = JsonOfTexts(lesson.Introduction);
  // The reference is into document, so the tasks are added in place.
  TaskJson& tasks = document["tasks"] = TaskJson::array();
  for (const Task& task : lesson.Tasks) tasks.push_back(JsonOfTask(task));
  return TaskJsonText(document);
}

bool LooksLikeLessonFile(std::string_view text) {
  if (!LooksLikeTaskFile(text) || text.size() > kLargestLessonFile) return false;
  // With these arguments parse does not throw on broken JSON but gives a discarded value, which is
  // no object.
  const TaskJson document = TaskJson::parse(text, nullptr, false);
  return document.is_object() && document.contains("format") && document["format"] == kFormatName;
}

Lesson ReadLessonFile(std::string_view text, const std::string& name) {
  if (text.size() > kLargestLessonFile) {
    throw ELessonFileError(
        Msg("{name} is larger than a lesson file can be (64 MiB)").With("name", name));
  }
  const TaskJson document = TaskJson::parse(text, nullptr, false);
  if (!SaysLessonFile(document)) {
    throw ELessonFileError(Msg("{name} is not a lesson file").With("name", name));
  }
  // A missing key becomes a null, which the type test below refuses. The conditional gives a value
  // of its own, kept alive by the reference until the function ends.
  const TaskJson& version = document.contains("version") ? document["version"] : TaskJson();
  if (!version.is_number_integer() || version.get<std::int64_t>() != kLessonFileVersion) {
    throw ELessonFileError(
        Msg("{name} is a lesson file of another version, which this turtle-render cannot read")
            .With("name", name));
  }
  Lesson lesson;
  const TaskJson& id = document.contains("id") ? document["id"] : TaskJson();
  // The type is tested first because get throws the JSON library's own error on a value that is no
  // string.
  if (!id.is_string() || !IsTaskId(id.get<std::string>())) Damaged(name, "id");
  lesson.Id = id.get<std::string>();
  try {
    lesson.Title = TextsOfJson(document, "title");
    lesson.Introduction = TextsOfJson(document, "introduction");
  } catch (const ETaskFieldError& error) {
    Damaged(name, error.Field());
  }
  const TaskJson& tasks = document.contains("tasks") ? document["tasks"] : TaskJson();
  if (!tasks.is_array() || tasks.empty() || tasks.size() > kMostLessonTasks) {
    Damaged(name, "tasks");
  }
  for (const TaskJson& task : tasks) {
    try {
      lesson.Tasks.push_back(TaskOfJson(task));
    } catch (const ETaskFieldError& error) {
      // The task that failed was not added, hence the + 1: with two tasks read, the third is told
      // as 3. Below, the task is already in the list, so its size is the number.
      DamagedTask(name, lesson.Tasks.size() + 1, error.Field());
    }
    // In a lesson every task has an id.
    if (lesson.Tasks.back().Id.empty()) DamagedTask(name, lesson.Tasks.size(), "id");
  }
  if (const std::string* repeated = RepeatedId(lesson)) {
    throw ELessonFileError(Msg("{name} is a damaged lesson file: two of its tasks are \"{id}\"")
                               .With("name", name)
                               .With("id", *repeated));
  }
  return lesson;
}

// The version is not looked at, so a lesson file of version 2 gives true here while ReadLessonFile
// refuses it.
bool IsLessonFile(std::string_view text) {
  return text.size() <= kLargestLessonFile && SaysLessonFile(TaskJson::parse(text, nullptr, false));
}
