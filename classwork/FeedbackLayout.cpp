/*
 * Chooses the names under which pupils' feedback is stored: the files' names by language, and one
 * folder name per pupil. FeedbackFolders passes each pupil's name or Moodle folder through
 * SafeFileName, then numbers those that coincide, so its result has the order and length of the
 * pupils given.
 */
#include "FeedbackLayout.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

constexpr std::size_t kLongestName = 120;

constexpr std::array<std::string_view, 22> kDeviceNames = {
    "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
    "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};

// Takes the byte unsigned, so that the bytes of UTF-8 letters, 0x80 and above, are not mistaken
// for control characters.
bool RefusedByWindows(unsigned char byte) {
  return byte < 0x20 || byte == 0x7F ||
         std::string_view("/\\:*?\"<>|").find(static_cast<char>(byte)) != std::string_view::npos;
}

// Whether the name, up to its first dot, is a device's ("con", "NUL.txt").
bool IsDeviceName(std::string_view name) {
  std::string stem(name.substr(0, name.find('.')));
  for (char& character : stem)
    character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
  return std::find(kDeviceNames.begin(), kDeviceNames.end(), stem) != kDeviceNames.end();
}

// The length of at most limit bytes that ends between UTF-8 characters.
std::size_t CutBetweenCharacters(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return text.size();
  // text[cut] is the first byte left out; while it continues a character, the cut moves back to
  // that character's start. With a two-byte letter at 119 and 120, a limit of 120 gives 119.
  std::size_t cut = limit;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return cut;
}

}  // namespace

FeedbackFileNames FeedbackFilesIn(std::string_view languageCode) {
  if (languageCode.starts_with("cs")) return {"zpetna-vazba.png", "zpetna-vazba.html"};
  return {"feedback.png", "feedback.html"};
}

std::string SafeFileName(std::string_view text) {
  std::string name;
  for (char character : text)
    name += RefusedByWindows(static_cast<unsigned char>(character)) ? '_' : character;
  while (!name.empty() && (name.front() == '.' || name.front() == '~' || name.front() == ' '))
    name.erase(name.begin());
  // The cut comes before the trimming of the end, as it may itself leave a dot or space last.
  name.resize(CutBetweenCharacters(name, kLongestName));
  while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
  if (name.empty()) return "-";
  // Checked last, since trimming can uncover a device's name: "CON." becomes "CON", then "_CON".
  if (IsDeviceName(name)) name.insert(name.begin(), '_');
  return name;
}

std::vector<std::string> FeedbackFolders(const std::vector<FeedbackPupil>& pupils) {
  std::vector<std::string> folders;
  for (const FeedbackPupil& pupil : pupils) {
    const bool fromMoodle = !pupil.Number.empty() && !pupil.Folder.empty();
    const std::string folder = SafeFileName(fromMoodle ? pupil.Folder : pupil.Name);
    std::string unique = folder;
    // Compares with every name already given out, numbered ones included: "A", "A", "A (2)" become
    // "A", "A (2)", "A (2) (2)".
    for (int copy = 2; std::find(folders.begin(), folders.end(), unique) != folders.end(); ++copy)
      unique = folder + " (" + std::to_string(copy) + ")";
    folders.push_back(unique);
  }
  return folders;
}
