/*
 * Assigns a pupil's files to a lesson's tasks in two steps. TaskOfFile gives each file at most one
 * task, by its judgements first and by its folded name after that; FilesOfTasks then keeps one
 * file for each task, comparing judgements where several files claim it. Both sides of a name
 * comparison go through FoldedName, so they must keep sharing it.
 */
#include "LessonWork.h"

#include <array>
#include <utility>

namespace {

// Czech's letters with accents, in UTF-8, and the letter each is compared as.
constexpr std::array<std::pair<std::string_view, char>, 30> kAccented = {{
    {"á", 'a'}, {"č", 'c'}, {"ď", 'd'}, {"é", 'e'}, {"ě", 'e'}, {"í", 'i'}, {"ň", 'n'}, {"ó", 'o'},
    {"ř", 'r'}, {"š", 's'}, {"ť", 't'}, {"ú", 'u'}, {"ů", 'u'}, {"ý", 'y'}, {"ž", 'z'}, {"Á", 'a'},
    {"Č", 'c'}, {"Ď", 'd'}, {"É", 'e'}, {"Ě", 'e'}, {"Í", 'i'}, {"Ň", 'n'}, {"Ó", 'o'}, {"Ř", 'r'},
    {"Š", 's'}, {"Ť", 't'}, {"Ú", 'u'}, {"Ů", 'u'}, {"Ý", 'y'}, {"Ž", 'z'},
}};

std::string_view LastPart(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

// "Domeček_2.txt" becomes "domecek-2.txt". Bytes of characters outside the table are copied
// unchanged, so an accent written as a separate combining character stays in the result.
std::string FoldedName(std::string_view name) {
  std::string folded;
  for (std::size_t at = 0; at < name.size();) {
    const char c = name[at];
    if (c >= 'A' && c <= 'Z') {
      folded += static_cast<char>(c - 'A' + 'a');
    } else if (c == ' ' || c == '_' || c == '-') {
      folded += '-';
    } else if (static_cast<unsigned char>(c) >= 0x80) {
      bool found = false;
      for (const auto& [letter, plain] : kAccented) {
        if (name.substr(at).starts_with(letter)) {
          folded += plain;
          at += letter.size();
          found = true;
          break;
        }
      }
      // The position has already moved past the whole letter, so the step at the loop's end must
      // be skipped.
      if (found) continue;
      folded += c;
    } else {
      folded += c;
    }
    ++at;
  }
  return folded;
}

std::optional<std::size_t> TaskOfFile(const FileAgainstLesson& file,
                                      const std::vector<LessonTaskNames>& tasks) {
  // A match beats any name, so a file named after one task can count for another; the double bound
  // allows for an empty ByTask.
  for (std::size_t task = 0; task < file.ByTask.size() && task < tasks.size(); ++task) {
    if (file.ByTask[task].Matches && !file.ByTask[task].Failed) return task;
  }
  const std::string name = FoldedName(LastPart(file.File));
  std::optional<std::size_t> best;
  std::size_t longest = 0;
  for (std::size_t task = 0; task < tasks.size(); ++task) {
    std::vector<std::string_view> names(tasks[task].Titles.begin(), tasks[task].Titles.end());
    names.push_back(tasks[task].Id);
    for (const std::string_view taskName : names) {
      const std::string folded = FoldedName(taskName);
      // Being strictly longer lets the earlier task keep a tie and stops an empty title from
      // matching everything. For "domecek-velky.txt", "Domeček velký" (13 bytes folded) wins over
      // "Domeček" (7).
      if (folded.size() > longest && name.starts_with(folded)) {
        best = task;
        longest = folded.size();
      }
    }
  }
  return best;
}

std::vector<std::optional<std::size_t>> FilesOfTasks(const std::vector<FileAgainstLesson>& files,
                                                     const std::vector<LessonTaskNames>& tasks) {
  std::vector<std::optional<std::size_t>> chosen(tasks.size());
  // A file that could not be drawn has no judgement of its own against the task.
  const auto judgement = [&](std::size_t file, std::size_t task) {
    return task < files[file].ByTask.size() ? files[file].ByTask[task]
                                            : ProgramJudgement{false, 0, true};
  };
  for (std::size_t file = 0; file < files.size(); ++file) {
    const std::optional<std::size_t> task = TaskOfFile(files[file], tasks);
    if (!task) continue;
    // A reference into chosen, so assigning to it records the file. A later file takes the place
    // when JudgedBetter prefers it.
    std::optional<std::size_t>& standing = chosen[*task];
    if (!standing || JudgedBetter(judgement(file, *task), judgement(*standing, *task)))
      standing = file;
  }
  return chosen;
}
