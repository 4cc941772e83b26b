#include "LessonMaker.h"

#include <cctype>
#include <fstream>
#include <set>
#include <string>

#include "CheckText.h"
#include "LookAlikeCharacters.h"
#include "TaskFile.h"

namespace {

// Made ids are cut here, leaving room for a number that tells two of them apart.
constexpr std::size_t kLongestMadeId = 48;

std::string IdOfText(const std::string& text) {
  std::string id;
  bool gap = false;
  for (std::size_t at = 0; at < text.size() && id.size() < kLongestMadeId;) {
    const auto character = DecodeUtf8(text, at);
    char c = 0;
    if (character && character->CodePoint < 0x80 && std::isdigit(int(character->CodePoint))) {
      c = static_cast<char>(character->CodePoint);
    } else if (character) {
      c = FoldedLetter(character->CodePoint);
    }
    at += character ? character->Length : 1;
    if (c == 0) {
      gap = true;
      continue;
    }
    if (gap && !id.empty()) id += '-';
    id += c;
    gap = false;
  }
  return id;
}

std::string ReadTaskFileNamed(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  if (!in) throw ETaskFileError(Msg("cannot open the task file {name}").With("name", name));
  // A task's place in a lesson bounds it: a device without end is not read on for ever.
  std::string text;
  char buffer[64 * 1024];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (text.size() > kLargestLessonFile) {
      throw ETaskFileError(
          Msg("{name} is larger than a lesson file can be (64 MiB)").With("name", name));
    }
  }
  if (in.bad()) throw ETaskFileError(Msg("cannot open the task file {name}").With("name", name));
  return text;
}

// The file's name without its folder and extension, as an id where the task has no title.
std::string IdOfFileName(const std::string& name) {
  std::string stem = name.substr(name.rfind('/') + 1);
  stem = stem.substr(0, stem.rfind('.'));
  return IdOfText(stem);
}

// id, or id-2, id-3 and so on: the first that is not taken yet.
std::string FreeId(const std::string& id, const std::set<std::string>& taken) {
  if (!taken.contains(id)) return id;
  for (int number = 2;; ++number) {
    const std::string numbered = id + "-" + std::to_string(number);
    if (!taken.contains(numbered)) return numbered;
  }
}

}  // namespace

std::string IdOfTitle(const TaskTexts& title) {
  const std::string english = IdOfText(title.English);
  return english.empty() ? IdOfText(title.Czech) : english;
}

Lesson LessonOf(const RenderOptions& options) {
  if (options.Sources.size() > kMostLessonTasks) {
    throw ELessonFileError(Msg("a lesson has at most {most} tasks")
                               .With("most", static_cast<std::int64_t>(kMostLessonTasks)));
  }
  Lesson lesson;
  lesson.Title = {options.TitleCzech, options.TitleEnglish};
  lesson.Introduction = {options.IntroductionCzech, options.IntroductionEnglish};
  lesson.Id = options.Id.empty() ? IdOfTitle(lesson.Title) : options.Id;
  if (lesson.Id.empty()) lesson.Id = "lesson";
  std::set<std::string> taken;
  for (const std::string& name : options.Sources) {
    lesson.Tasks.push_back(ReadTaskFile(ReadTaskFileNamed(name), name));
    const std::string& id = lesson.Tasks.back().Id;
    if (!id.empty() && !taken.insert(id).second) {
      throw ELessonFileError(
          Msg("two of the tasks are \"{id}\": give each an id of its own (--make-task --id)")
              .With("id", id));
    }
  }
  // The ids the tasks have are kept, so the ids made cannot take them.
  for (std::size_t at = 0; at < lesson.Tasks.size(); ++at) {
    Task& task = lesson.Tasks[at];
    if (!task.Id.empty()) continue;
    std::string id = IdOfTitle(task.Title);
    if (id.empty()) id = IdOfFileName(options.Sources[at]);
    if (id.empty()) id = "task";
    task.Id = FreeId(id, taken);
    taken.insert(task.Id);
  }
  return lesson;
}
