/*
 * Gathers what a SCORM package needs in memory: the built page's files, the lesson file's text and
 * a manifest naming them. The page folder is settled first, then PageFiles and ReadLessonFileNamed
 * read from disk under size caps, and ScormFiles joins their results without touching the disk.
 * Failures leave as exceptions, so a caller never gets a partial list.
 */
#include "ScormMaker.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "Exception.h"
#include "LessonFile.h"
#include "ScormManifest.h"

namespace {

namespace fs = std::filesystem;

// A built page is a few MiB in some twenty files; far beyond that the folder is not one.
constexpr std::uintmax_t kLargestPage = std::uintmax_t{256} << 20;
constexpr std::size_t kMostPageFiles = 10000;

// The file's bytes, or nothing once they pass limit (a device, a file still growing).
std::string ReadBounded(const fs::path& path, std::uintmax_t limit, const std::string& tooLarge) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw EFOpenError(path.string());
  std::string bytes;
  char buffer[64 * 1024];
  // The last read of a file usually comes up short and fails, yet has bytes to keep, hence the
  // gcount test. A 100 KiB file gives 64 KiB, then 36 KiB from a failed read, then nothing.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > limit) throw Exception(tooLarge);
  }
  // Reaching the end sets only the eof and fail bits; bad means that reading itself broke off.
  if (in.bad()) throw EFOpenError(path.string());
  return bytes;
}

fs::path ProgramFolder() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path(".") : program.parent_path();
}

// The lesson's title in the language asked for, else in the other.
std::string TitleIn(const TaskTexts& title, const Language& language) {
  const bool czech = language.Code.starts_with("cs");
  const std::string& first = czech ? title.Czech : title.English;
  // Still empty when the lesson has neither title; ScormFiles then falls back to the id.
  return first.empty() ? (czech ? title.English : title.Czech) : first;
}

}  // namespace

std::string PageFolderOf(const RenderOptions& options) {
  if (!options.PageFolder.empty()) return options.PageFolder;
  const fs::path installed = (ProgramFolder() / PAGE_FROM_PROGRAM).lexically_normal();
  std::error_code error;
  if (fs::is_directory(installed, error)) return installed.string();
  return PAGE_IN_BUILD_TREE;
}

std::vector<PackageFile> PageFiles(const std::string& folder) {
  const fs::path root(folder);
  std::error_code error;
  if (!fs::is_regular_file(root / kScormLaunchFile, error)) {
    throw Exception(folder + " is not a built page: it has no " + kScormLaunchFile +
                    " (scripts/build-web builds one into build/web)");
  }
  const std::string tooLarge = folder + " is larger than a page can be (256 MiB)";
  std::vector<PackageFile> files;
  std::uintmax_t total = 0;
  // If the folder cannot be opened, error is set, the loop is skipped and the throw after it
  // reports the reason.
  fs::recursive_directory_iterator entry(root, error), end;
  for (; !error && entry != end; entry.increment(error)) {
    // Only files: a link to a device or a folder outside is no part of the page.
    if (entry->is_symlink(error) || !entry->is_regular_file(error)) continue;
    const std::string path = entry->path().lexically_relative(root).generic_string();
    // Ours replace any the folder has.
    if (path == kScormLessonFile || path == "imsmanifest.xml") continue;
    if (files.size() == kMostPageFiles) throw Exception(tooLarge);
    // The cap is for the whole page, so each file gets what is left: after 200 MiB the next may
    // hold 56 MiB. ReadBounded throws beyond that, so the subtraction cannot wrap below zero.
    files.push_back({path, ReadBounded(entry->path(), kLargestPage - total, tooLarge)});
    total += files.back().Bytes.size();
  }
  if (error) throw Exception("cannot read the page's folder " + folder + ": " + error.message());
  // Directory iteration has no set order; sorting makes the list the same for the same folder.
  std::sort(files.begin(), files.end(),
            [](const PackageFile& a, const PackageFile& b) { return a.Path < b.Path; });
  return files;
}

std::string ReadLessonFileNamed(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  if (!in) throw ELessonFileError(Msg("cannot open the lesson file {name}").With("name", name));
  std::string text;
  char buffer[64 * 1024];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (text.size() > kLargestLessonFile) {
      throw ELessonFileError(
          Msg("{name} is larger than a lesson file can be (64 MiB)").With("name", name));
    }
  }
  if (in.bad())
    throw ELessonFileError(Msg("cannot open the lesson file {name}").With("name", name));
  return text;
}

std::vector<PackageFile> ScormFiles(std::vector<PackageFile> page, const std::string& lessonFile,
                                    const std::string& lessonName, const Language& language) {
  // Parsed before anything is added, so an unreadable lesson throws here; the package gets the
  // original text, not a rewritten one.
  const Lesson lesson = ReadLessonFile(lessonFile, lessonName);
  page.push_back({kScormLessonFile, lessonFile});
  ScormPackage package{lesson.Id, TitleIn(lesson.Title, language), {}};
  if (package.Title.empty()) package.Title = lesson.Id;
  // The lesson is already in page and the manifest is not yet, so the manifest lists the lesson
  // but not itself.
  for (const PackageFile& file : page) package.Files.push_back(file.Path);
  page.insert(page.begin(), {"imsmanifest.xml", WriteScormManifest(package)});
  return page;
}
