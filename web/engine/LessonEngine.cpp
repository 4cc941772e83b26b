// The drawing worker's entry points for lessons: a lesson file read by the core's reader, and
// each of its tasks handed back as a task file of its own, which the page opens as any task.
#include <emscripten.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Exception.h"
#include "Language.h"
#include "LessonFile.h"
#include "TaskFile.h"
#include "TaskJson.h"

namespace {

// A task of the lesson: its id, its title in Czech and English, and its file.
struct LessonTask {
  std::array<std::string, 3> Texts;
  std::string File;
};

// The lesson last read: its id, title and introduction in Czech and English, and its tasks in
// order.
struct ReadLesson {
  std::array<std::string, 5> Texts;
  std::vector<LessonTask> Tasks;
};

ReadLesson& Last() {
  static ReadLesson lesson;
  return lesson;
}

std::string& LastError() {
  static std::string error;
  return error;
}

// Whether bytes that the reader refused are a lesson file at all: a task file is opened as a
// task instead.
bool IsLessonFormat(std::string_view text) {
  const TaskJson document = TaskJson::parse(text, nullptr, false);
  return document.is_object() && document.contains("format") &&
         document["format"] == "turtledraw-lesson";
}

}  // namespace

extern "C" {

// Reads a lesson file, its name for the error, which is told in the language of the code ("cs",
// "en"). Returns 1 when it was read, 0 when it cannot be, with turtle_lesson_error() telling why,
// and -1 when the bytes are no lesson file at all (such as a task file).
EMSCRIPTEN_KEEPALIVE int turtle_lesson_read(const std::uint8_t* bytes, std::size_t size,
                                            const char* name, const char* language) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  try {
    const Lesson lesson = ReadLessonFile(text, name);
    ReadLesson read;
    read.Texts = {lesson.Id, lesson.Title.Czech, lesson.Title.English, lesson.Introduction.Czech,
                  lesson.Introduction.English};
    for (const Task& task : lesson.Tasks) {
      read.Tasks.push_back({{task.Id, task.Title.Czech, task.Title.English}, WriteTaskFile(task)});
    }
    Last() = std::move(read);
    return 1;
  } catch (const ELessonFileError& error) {
    if (text.size() <= kLargestLessonFile && !IsLessonFormat(text)) return -1;
    LastError() = Format(error.Text(), LanguageNamed(language));
  } catch (const ETaskFileError& error) {
    LastError() = Format(error.Text(), LanguageNamed(language));
  } catch (const Exception& error) {
    LastError() = error.Message();
  }
  return 0;
}

EMSCRIPTEN_KEEPALIVE const char* turtle_lesson_error() {
  return LastError().c_str();
}

// The lesson's texts, by number: 0 its id, 1 its title in Czech, 2 in English, 3 its
// introduction in Czech, 4 in English.
EMSCRIPTEN_KEEPALIVE const char* turtle_lesson_text(int which) {
  return which >= 0 && which < 5 ? Last().Texts[which].c_str() : "";
}

EMSCRIPTEN_KEEPALIVE int turtle_lesson_task_count() {
  return static_cast<int>(Last().Tasks.size());
}

// The lesson's task by its place from 0, as a task file's text.
EMSCRIPTEN_KEEPALIVE const char* turtle_lesson_task(int which) {
  if (which < 0 || which >= turtle_lesson_task_count()) return "";
  return Last().Tasks[which].File.c_str();
}

// The texts of the lesson's task by its place from 0: text 0 its id, 1 its title in Czech, 2 in
// English.
EMSCRIPTEN_KEEPALIVE const char* turtle_lesson_task_text(int which, int text) {
  if (which < 0 || which >= turtle_lesson_task_count() || text < 0 || text >= 3) return "";
  return Last().Tasks[which].Texts[text].c_str();
}

}  // extern "C"
