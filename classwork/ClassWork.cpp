#include "ClassWork.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "OnlineText.h"
#include "PupilPlace.h"

namespace {

// The extension of the path's last part, in lower case; empty where it has none.
std::string ExtensionOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return {};
  std::string extension(name.substr(dot + 1));
  for (char& character : extension)
    character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
  return extension;
}

// A program is text: no NUL byte, and no other control character than a line break or a tab.
bool LooksLikeText(std::string_view bytes) {
  return std::none_of(bytes.begin(), bytes.end(), [](char character) {
    const auto byte = static_cast<unsigned char>(character);
    return byte < 0x20 && byte != '\n' && byte != '\r' && byte != '\t' && byte != '\f';
  });
}

PupilFile FileOf(const ClassEntry& entry, const PupilPlace& place) {
  PupilFile file{entry.Path, place.File, {}, false, entry.Readable};
  const std::string extension = ExtensionOf(place.File);
  if (!entry.Readable) {
    return file;
  } else if (place.OnlineText && (extension == "html" || extension == "htm")) {
    file.Program = ProgramOfOnlineText(entry.Bytes);
  } else if ((extension == "txt" || extension.empty()) && LooksLikeText(entry.Bytes)) {
    file.Program = entry.Bytes;
  } else {
    return file;
  }
  file.IsProgram = true;
  return file;
}

bool IsFolder(const ClassEntry& entry) {
  return entry.Path.ends_with('/');
}

// How many folders around the whole class to pass over: those that every entry lies in, down to
// a level where Moodle names its pupils' folders. A folder per pupil is never passed over, as a
// single pupil's folder looks the same as one around a class.
std::size_t WrappingFolders(const std::vector<ClassEntry>& entries) {
  std::vector<std::vector<std::string_view>> paths;
  for (const ClassEntry& entry : entries)
    if (!IsFolder(entry)) paths.push_back(PathParts(entry.Path));
  if (paths.empty()) return 0;
  for (std::size_t depth = 0;; ++depth) {
    const std::string_view shared = paths.front().size() > depth + 1 ? paths.front()[depth] : "";
    const bool allInside =
        !shared.empty() && !IsMoodleName(shared) &&
        std::all_of(paths.begin(), paths.end(), [&](const std::vector<std::string_view>& parts) {
          return parts.size() > depth + 1 && parts[depth] == shared;
        });
    if (!allInside) return 0;
    const bool moodleBelow = std::any_of(
        paths.begin(), paths.end(),
        [&](const std::vector<std::string_view>& parts) { return IsMoodleName(parts[depth + 1]); });
    if (moodleBelow) return depth + 1;
  }
}

}  // namespace

bool MayBeProgram(const std::string& path) {
  const std::string extension = ExtensionOf(path);
  return extension == "txt" || extension.empty() ||
         ((extension == "html" || extension == "htm") && InOnlineText(path));
}

ClassWork TakeClass(ClassEntries entries) {
  ClassWork work;
  work.Notes = std::move(entries.Notes);
  const std::size_t wrappers = WrappingFolders(entries.Entries);
  for (const ClassEntry& entry : entries.Entries) {
    if (IsFolder(entry)) continue;
    const PupilPlace place = PlaceOf(entry.Path, wrappers);
    auto pupil = std::find_if(work.Pupils.begin(), work.Pupils.end(), [&](const Pupil& known) {
      return known.Name == place.Name && known.Number == place.Number;
    });
    if (pupil == work.Pupils.end()) {
      work.Pupils.push_back({place.Name, place.Number, place.Folder, {}});
      pupil = work.Pupils.end() - 1;
    }
    pupil->Files.push_back(FileOf(entry, place));
  }
  return work;
}

bool JudgedBetter(const ProgramJudgement& one, const ProgramJudgement& other) {
  if (one.Failed != other.Failed) return other.Failed;
  if (one.Matches != other.Matches) return one.Matches;
  return one.MissingAndExtra < other.MissingAndExtra;
}
