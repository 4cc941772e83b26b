// The class view's entry points for taking in a class: a ZIP entry's name as text, whether an
// entry may hold a program (so that the page reads only those), the class's pupils named and
// their programs picked from the entries by the rules turtle-render uses (classwork's TakeClass),
// which of a pupil's judged programs the pupil is judged by (classwork's JudgedBetter), and
// against a lesson, its tasks as task files and which task each file counts for (classwork's
// LessonWork).
#include <emscripten.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ClassWork.h"
#include "Language.h"
#include "LessonFile.h"
#include "LessonWork.h"
#include "TaskFile.h"
#include "ZipNameText.h"

using json = nlohmann::ordered_json;

namespace {

std::string& LastText() {
  static std::string text;
  return text;
}

// The programs of the last class taken in, one after another; the answer gives each file's
// offset and size in it.
std::string& Programs() {
  static std::string programs;
  return programs;
}

// Reads the page's block of entries: for each, a 32-bit little-endian size and that many bytes
// of its path, one byte 1 for an entry that could be read and 0 for one that could not, and a
// size and the entry's bytes. false where the block ends within an entry.
class EntryBlock {
 public:
  EntryBlock(const std::uint8_t* bytes, std::size_t size) : rest_(bytes, size) {}

  bool Read(ClassEntries& entries) {
    while (!rest_.empty()) {
      ClassEntry entry;
      std::uint8_t readable = 0;
      if (!Part(entry.Path) || !Byte(readable) || !Part(entry.Bytes)) return false;
      entry.Readable = readable != 0;
      entries.Entries.push_back(std::move(entry));
    }
    return true;
  }

 private:
  bool Byte(std::uint8_t& byte) {
    if (rest_.empty()) return false;
    byte = rest_.front();
    rest_ = rest_.subspan(1);
    return true;
  }

  bool Part(std::string& part) {
    if (rest_.size() < 4) return false;
    const std::uint32_t size =
        rest_[0] | rest_[1] << 8 | rest_[2] << 16 | static_cast<std::uint32_t>(rest_[3]) << 24;
    rest_ = rest_.subspan(4);
    if (rest_.size() < size) return false;
    part.assign(reinterpret_cast<const char*>(rest_.data()), size);
    rest_ = rest_.subspan(size);
    return true;
  }

  std::span<const std::uint8_t> rest_;
};

ProgramJudgement JudgementOf(const json& program) {
  return {program.value("matches", false),
          program.value("missing", std::uint64_t{0}) + program.value("extra", std::uint64_t{0}),
          program.value("failed", false)};
}

// An index as JSON, -1 for none.
json IndexOf(const std::optional<std::size_t>& index) {
  return index ? json(*index) : json(-1);
}

// Why a file cannot be read, in each language.
json FailedWith(const Message& text) {
  return {{"ok", false},
          {"errors",
           {{"cs", Format(text, LanguageNamed("cs"))}, {"en", Format(text, LanguageNamed("en"))}}}};
}

json FileOf(const PupilFile& file) {
  json told = {{"path", file.Path},
               {"file", file.File},
               {"is_program", file.IsProgram},
               {"readable", file.Readable}};
  if (file.IsProgram) {
    told["program_offset"] = Programs().size();
    told["program_size"] = file.Program.size();
    Programs() += file.Program;
  }
  return told;
}

}  // namespace

extern "C" {

// The name's raw bytes as a ZIP without the UTF-8 flag gives them, as UTF-8 text.
EMSCRIPTEN_KEEPALIVE const char* turtle_zip_name_text(const std::uint8_t* raw, std::size_t size) {
  LastText() = ZipNameText({reinterpret_cast<const char*>(raw), size});
  return LastText().c_str();
}

EMSCRIPTEN_KEEPALIVE bool turtle_may_be_program(const char* path) {
  return MayBeProgram(path);
}

// The class of the entries in the block (see EntryBlock) as JSON: { "pupils": [{ "name",
// "number", "folder" (the download's own, for the feedback), "files": [{ "path", "file",
// "is_program", "readable", and for a program "program_offset", "program_size" into
// turtle_class_programs() }] }] }, in the order the entries first name them; nullptr for a block
// that ends within an entry.
EMSCRIPTEN_KEEPALIVE const char* turtle_take_class(const std::uint8_t* block, std::size_t size) {
  ClassEntries entries;
  if (!EntryBlock(block, size).Read(entries)) return nullptr;
  const ClassWork work = TakeClass(std::move(entries));
  Programs().clear();
  json pupils = json::array();
  for (const Pupil& pupil : work.Pupils) {
    json files = json::array();
    for (const PupilFile& file : pupil.Files) files.push_back(FileOf(file));
    pupils.push_back({{"name", pupil.Name},
                      {"number", pupil.Number},
                      {"folder", pupil.Folder},
                      {"files", std::move(files)}});
  }
  // The page hands over names in UTF-8; a folder's name that is not is replaced, not thrown.
  LastText() =
      json{{"pupils", std::move(pupils)}}.dump(-1, ' ', false, json::error_handler_t::replace);
  return LastText().c_str();
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* turtle_class_programs() {
  return reinterpret_cast<const std::uint8_t*>(Programs().data());
}

// The index of the program a pupil is judged by, of the pupil's judged programs given as JSON:
// [{ "matches", "missing", "extra", "failed" }] (failed: it could not be drawn); -1 for none, or
// for JSON that cannot be read.
EMSCRIPTEN_KEEPALIVE int turtle_class_best(const char* judged) {
  try {
    const json programs = json::parse(judged);
    int best = -1;
    ProgramJudgement bestJudgement;
    for (std::size_t index = 0; index < programs.size(); ++index) {
      const json& program = programs.at(index);
      const ProgramJudgement judgement = JudgementOf(program);
      if (best < 0 || JudgedBetter(judgement, bestJudgement)) {
        best = static_cast<int>(index);
        bestJudgement = judgement;
      }
    }
    return best;
  } catch (const json::exception&) {
    return -1;
  }
}

// The lesson file's tasks, as JSON: { "ok": true, "id", "title": { "cs", "en" }, "tasks": [{
// "id", "title": { "cs", "en" }, "file" (the task's own task file) }] }, or { "ok": false,
// "errors": { "cs", "en" } } for bytes that are no lesson file or one that cannot be read.
EMSCRIPTEN_KEEPALIVE const char* turtle_lesson_tasks(const std::uint8_t* bytes, std::size_t size,
                                                     const char* name) {
  json told;
  try {
    const Lesson lesson = ReadLessonFile({reinterpret_cast<const char*>(bytes), size}, name);
    json tasks = json::array();
    for (const Task& task : lesson.Tasks) {
      tasks.push_back({{"id", task.Id},
                       {"title", {{"cs", task.Title.Czech}, {"en", task.Title.English}}},
                       {"file", WriteTaskFile(task)}});
    }
    told = {{"ok", true},
            {"id", lesson.Id},
            {"title", {{"cs", lesson.Title.Czech}, {"en", lesson.Title.English}}},
            {"tasks", std::move(tasks)}};
  } catch (const ELessonFileError& error) {
    told = FailedWith(error.Text());
  } catch (const ETaskFileError& error) {  // a text that is not UTF-8
    told = FailedWith(error.Text());
  }
  LastText() = told.dump(-1, ' ', false, json::error_handler_t::replace);
  return LastText().c_str();
}

// Against a lesson, given as JSON { "tasks": [{ "id", "titles": [...] }], "files": [{ "file",
// "judged": [{ "matches", "missing", "extra" }, one per task] }] } (judged empty for a file that
// could not be drawn): { "task_of_file": [the task each file counts for], "file_of_task": [the
// file that stands for each task] }, -1 for none; nullptr for JSON that cannot be read.
EMSCRIPTEN_KEEPALIVE const char* turtle_lesson_files(const char* lesson) {
  try {
    const json given = json::parse(lesson);
    std::vector<LessonTaskNames> tasks;
    for (const json& task : given.at("tasks")) {
      tasks.push_back(
          {task.at("id").get<std::string>(), task.at("titles").get<std::vector<std::string>>()});
    }
    std::vector<FileAgainstLesson> files;
    for (const json& file : given.at("files")) {
      FileAgainstLesson against{file.at("file").get<std::string>(), {}};
      for (const json& judged : file.at("judged")) against.ByTask.push_back(JudgementOf(judged));
      files.push_back(std::move(against));
    }
    json taskOfFile = json::array();
    for (const FileAgainstLesson& file : files)
      taskOfFile.push_back(IndexOf(TaskOfFile(file, tasks)));
    json fileOfTask = json::array();
    for (const auto& file : FilesOfTasks(files, tasks)) fileOfTask.push_back(IndexOf(file));
    LastText() =
        json{{"task_of_file", std::move(taskOfFile)}, {"file_of_task", std::move(fileOfTask)}}
            .dump();
    return LastText().c_str();
  } catch (const json::exception&) {
    return nullptr;
  }
}

}  // extern "C"
