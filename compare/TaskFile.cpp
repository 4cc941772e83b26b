/*
 * Turns a task into the text of its file and back, leaving the fields themselves to the TaskJson
 * functions. Reading catches the error that names a bad field and throws one that names the file
 * as well. Two small checks on plain text stand beside it, and reading a task's id uses the first.
 */
#include "TaskFile.h"

#include <algorithm>

#include "Language.h"
#include "TaskJson.h"

ETaskFileError::ETaskFileError(::Message text)
    : Exception(Format(text, {})), text_(std::move(text)) {}

bool IsTaskId(const std::string& text) {
  constexpr std::size_t kLongestId = 64;
  return !text.empty() && text.size() <= kLongestId &&
         std::all_of(text.begin(), text.end(), [](char c) {
           // ASCII only, whatever the locale's letters are.
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '-' || c == '_';
         });
}

bool LooksLikeTaskFile(std::string_view bytes) {
  const auto first = bytes.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && bytes[first] == '{';
}

std::string WriteTaskFile(const Task& task) {
  return TaskJsonText(JsonOfTask(task));
}

Task ReadTaskFile(std::string_view text, const std::string& name) {
  try {
    // With exceptions off, malformed JSON gives a discarded value, which is no object, so it ends
    // as "format" below.
    return TaskOfJson(TaskJson::parse(text, nullptr, false));
  } catch (const ETaskFieldError& error) {
    if (error.Field() == "format") {
      throw ETaskFileError(Msg("{name} is not a task file").With("name", name));
    }
    if (error.Field() == "version") {
      throw ETaskFileError(
          Msg("{name} is a task file of another version, which this turtle-render cannot read")
              .With("name", name));
    }
    throw ETaskFileError(Msg("{name} is a damaged task file: its \"{field}\" cannot be read")
                             .With("name", name)
                             .With("field", error.Field()));
  }
}
