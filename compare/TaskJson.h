// A task as the JSON object of a task file, for the readers and writers of the files that hold
// tasks (a task file, a lesson): each turns a field that cannot be read into its own error.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "Exception.h"
#include "Task.h"

using TaskJson = nlohmann::ordered_json;

// A field of a task's object that cannot be read, by its key.
class ETaskFieldError : public Exception {
 public:
  explicit ETaskFieldError(std::string field);
  const std::string& Field() const { return field_; }

 private:
  std::string field_;
};

TaskJson JsonOfTask(const Task& task);

// Throws ETaskFieldError, with "format" or "version" where the object is no task of this
// version.
Task TaskOfJson(const TaskJson& document);

// Each of the object's texts in Czech and English; throws ETaskFieldError naming field.
TaskTexts TextsOfJson(const TaskJson& document, const char* field);
TaskJson JsonOfTexts(const TaskTexts& texts);

// The document as a file's text; throws ETaskFileError where a text is not UTF-8.
std::string TaskJsonText(const TaskJson& document);
