#include "TaskFiles.h"

#include <fstream>

#include "Language.h"
#include "LessonFile.h"
#include "TaskFile.h"

namespace {

// A task file's ink and colours come to a few hundred kilobytes at most; the cap keeps a
// device or an endless pipe named as a task from filling the memory. A lesson may hold up to
// a hundred tasks, and has a cap of its own.
constexpr std::size_t kLargestTaskFile = std::size_t{8} << 20;

[[noreturn]] void TooLarge(const std::string& path) {
  throw ETaskFileError(
      Msg("{name} is too large for a task file (more than 8 MiB)").With("name", path));
}

std::string ReadUpToLargestLesson(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ETaskFileError(Msg("cannot open the task file {name}").With("name", path));
  std::string text;
  char buffer[65536];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (text.size() > kLargestLessonFile) TooLarge(path);
  }
  if (in.bad()) throw ETaskFileError(Msg("cannot read the task file {name}").With("name", path));
  return text;
}

}  // namespace

std::vector<Task> ReadTasksAt(const std::string& path) {
  const std::string text = ReadUpToLargestLesson(path);
  if (IsLessonFile(text)) return ReadLessonFile(text, path).Tasks;
  if (text.size() > kLargestTaskFile) TooLarge(path);
  return {ReadTaskFile(text, path)};
}
