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

}  // namespace

bool MayBeProgram(const std::string& path) {
  const std::string extension = ExtensionOf(path);
  return extension == "txt" || extension.empty() ||
         ((extension == "html" || extension == "htm") && PlaceOf(path).OnlineText);
}

ClassWork TakeClass(ClassEntries entries) {
  ClassWork work;
  work.Notes = std::move(entries.Notes);
  for (const ClassEntry& entry : entries.Entries) {
    if (entry.Path.ends_with('/')) continue;  // a folder of its own
    const PupilPlace place = PlaceOf(entry.Path);
    auto pupil = std::find_if(work.Pupils.begin(), work.Pupils.end(), [&](const Pupil& known) {
      return known.Name == place.Name && known.Number == place.Number;
    });
    if (pupil == work.Pupils.end()) {
      work.Pupils.push_back({place.Name, place.Number, {}});
      pupil = work.Pupils.end() - 1;
    }
    pupil->Files.push_back(FileOf(entry, place));
  }
  return work;
}

bool JudgedBetter(const ProgramJudgement& one, const ProgramJudgement& other) {
  if (one.Matches != other.Matches) return one.Matches;
  return one.MissingAndExtra < other.MissingAndExtra;
}
