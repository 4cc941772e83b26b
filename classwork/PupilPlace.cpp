#include "PupilPlace.h"

#include <algorithm>
#include <cctype>

#include "NameNormalization.h"

namespace {

constexpr std::string_view kSubmission = "_assignsubmission_";

struct MoodleName {
  std::string Name;
  std::string Number;
  std::string Plugin;  // "file", "onlinetext"
  std::string Folder;  // up to the plugin's name and the "_" after it
  std::string Rest;    // after the plugin's name and its "_": the file of the flat form
};

// "Name_ID_assignsubmission_PLUGIN[_REST]": the name is everything before the first "_", the
// number the digits before "_assignsubmission_".
bool ReadMoodleName(std::string_view text, MoodleName& moodle) {
  const std::size_t nameEnd = text.find('_');
  const std::size_t at = text.find(kSubmission);
  if (nameEnd == 0 || at == std::string_view::npos || at <= nameEnd) return false;
  std::size_t numberStart = at;
  while (numberStart > nameEnd + 1 &&
         std::isdigit(static_cast<unsigned char>(text[numberStart - 1])))
    --numberStart;
  if (numberStart == at || text[numberStart - 1] != '_') return false;
  const std::size_t pluginStart = at + kSubmission.size();
  std::size_t pluginEnd = pluginStart;
  while (pluginEnd < text.size() && std::isalnum(static_cast<unsigned char>(text[pluginEnd])))
    ++pluginEnd;
  if (pluginEnd == pluginStart) return false;
  const bool underscore = pluginEnd < text.size() && text[pluginEnd] == '_';
  moodle.Name = std::string(text.substr(0, nameEnd));
  moodle.Number = std::string(text.substr(numberStart, at - numberStart));
  moodle.Plugin = std::string(text.substr(pluginStart, pluginEnd - pluginStart));
  // A folder keeps its own name; a flat name's folder is the one before Moodle 4.1, whose
  // "_" after the plugin's name its feedback upload reads in either version.
  moodle.Folder = std::string(text.substr(0, pluginEnd)) + "_";
  moodle.Rest = std::string(text.substr(underscore ? pluginEnd + 1 : pluginEnd));
  return true;
}

// A loose file's pupil: its name without the extension.
std::string Stem(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  return std::string(dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot));
}

std::string Joined(const std::vector<std::string_view>& parts, std::size_t from) {
  std::string joined;
  for (std::size_t at = from; at < parts.size(); ++at) {
    if (at > from) joined += '/';
    joined += parts[at];
  }
  return joined;
}

}  // namespace

std::vector<std::string_view> PathParts(std::string_view path) {
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    const std::size_t slash = std::min(path.find('/'), path.size());
    const std::string_view part = path.substr(0, slash);
    if (!part.empty() && part != "." && part != "..") parts.push_back(part);
    path.remove_prefix(std::min(slash + 1, path.size()));
  }
  return parts;
}

bool IsMoodleName(std::string_view part) {
  MoodleName moodle;
  return ReadMoodleName(part, moodle);
}

PupilPlace PlaceOf(const std::string& path, std::size_t wrappers) {
  const std::vector<std::string_view> parts = PathParts(path);
  PupilPlace place;
  if (parts.empty()) {  // "..": nothing to pass over, shown as it is
    place.Name = place.File = path;
    return place;
  }
  // A path of nothing but wrappers is a loose file named by its last part.
  const std::size_t first = std::min(wrappers, parts.size() - 1);
  const std::string top(parts[first]);
  const std::string below = Joined(parts, first + 1);
  MoodleName moodle;
  if (ReadMoodleName(top, moodle)) {
    place.Name = moodle.Name;
    place.Number = moodle.Number;
    place.Folder = below.empty() ? moodle.Folder : top;
    place.File = below.empty() ? moodle.Rest : below;
    place.OnlineText = moodle.Plugin == "onlinetext";
  } else if (!below.empty()) {
    place.Name = top;
    place.Folder = top;
    place.File = below;
  } else {
    place.Name = Stem(top);
    place.File = top;
  }
  if (place.Name.empty()) place.Name = top;
  place.Name = NormalizedName(place.Name);
  return place;
}

bool InOnlineText(const std::string& path) {
  const std::vector<std::string_view> parts = PathParts(path);
  return std::any_of(parts.begin(), parts.end(), [](std::string_view part) {
    MoodleName moodle;
    return ReadMoodleName(part, moodle) && moodle.Plugin == "onlinetext";
  });
}
