// Arbitrary bytes as a lesson file: read, or refused with its reason; a lesson that is read
// writes a file that reads back as the same lesson, its tasks' ids in the same order.
#include <cstdint>
#include <string>
#include <string_view>

#include "LessonFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Lesson lesson;
  try {
    lesson = ReadLessonFile(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
  } catch (const ELessonFileError&) {
    return 0;
  }
  const Lesson again = ReadLessonFile(WriteLessonFile(lesson), "again");
  if (again.Id != lesson.Id || again.Tasks.size() != lesson.Tasks.size()) __builtin_trap();
  for (std::size_t at = 0; at < lesson.Tasks.size(); ++at) {
    if (again.Tasks[at].Id != lesson.Tasks[at].Id) __builtin_trap();
    if (again.Tasks[at].Hints != lesson.Tasks[at].Hints) __builtin_trap();
    if (again.Tasks[at].Solution != lesson.Tasks[at].Solution) __builtin_trap();
  }
  return 0;
}
