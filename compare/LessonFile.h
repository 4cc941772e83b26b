// A lesson: tasks in the order a class takes them, with a title and a short introduction in
// Czech and English; and its file, a small versioned JSON document laid out as turtle-render(1)
// describes under "LESSON FILE", each task in it a whole task file's object with its id.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Exception.h"
#include "Message.h"
#include "Task.h"

inline constexpr int kLessonFileVersion = 1;
// Beyond these a lesson file is refused before its JSON is read.
inline constexpr std::size_t kLargestLessonFile = std::size_t{64} << 20;
inline constexpr std::size_t kMostLessonTasks = 100;

struct Lesson {
  std::string Id;
  TaskTexts Title;
  TaskTexts Introduction;
  std::vector<Task> Tasks;  // each with an id of its own
};

// A lesson file that cannot be read, or a lesson that cannot be written: the reason, in the
// reader's language once it is shown.
class ELessonFileError : public Exception {
 public:
  explicit ELessonFileError(::Message text);
  const ::Message& Text() const { return text_; }

 private:
  ::Message text_;
};

// Throws ELessonFileError where an id is missing, not an id, or a task's id repeats, and
// ETaskFileError where a text is not UTF-8.
std::string WriteLessonFile(const Lesson& lesson);

// Whether the text is a JSON document that says it is a lesson file, whatever else is wrong with
// it: what --compare takes as a lesson rather than a task.
bool LooksLikeLessonFile(std::string_view text);

// name is the file's, for the error. Throws ELessonFileError.
Lesson ReadLessonFile(std::string_view text, const std::string& name);

// Whether the text is a JSON object that says it is a lesson file, of whatever version or
// state: one that ReadLessonFile reads, or refuses as a lesson file rather than as none.
bool IsLessonFile(std::string_view text);
