#include "PupilPlace.h"

#include <cctype>
#include <string_view>

#include "NameNormalization.h"

namespace {

constexpr std::string_view kSubmission = "_assignsubmission_";

struct MoodleName {
  std::string Name;
  std::string Number;
  std::string Plugin;  // "file", "onlinetext"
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
  moodle.Name = std::string(text.substr(0, nameEnd));
  moodle.Number = std::string(text.substr(numberStart, at - numberStart));
  moodle.Plugin = std::string(text.substr(pluginStart, pluginEnd - pluginStart));
  moodle.Rest = pluginEnd < text.size() && text[pluginEnd] == '_'
                    ? std::string(text.substr(pluginEnd + 1))
                    : std::string(text.substr(pluginEnd));
  return true;
}

// A loose file's pupil: its name without the extension.
std::string Stem(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  return std::string(dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot));
}

}  // namespace

PupilPlace PlaceOf(const std::string& path) {
  std::string_view rest = path;
  while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
  const std::size_t slash = rest.find('/');
  const std::string_view top = rest.substr(0, slash);
  const std::string_view below =
      slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
  PupilPlace place;
  MoodleName moodle;
  if (ReadMoodleName(top, moodle)) {
    place.Name = moodle.Name;
    place.Number = moodle.Number;
    place.File = below.empty() ? moodle.Rest : std::string(below);
    place.OnlineText = moodle.Plugin == "onlinetext";
  } else if (!below.empty()) {
    place.Name = std::string(top);
    place.File = std::string(below);
  } else {
    place.Name = Stem(top);
    place.File = std::string(top);
  }
  if (place.Name.empty()) place.Name = std::string(top);
  place.Name = NormalizedName(place.Name);
  return place;
}
