// Whose an entry of a class is, from its path: Moodle's folders and flat names
// ("Jan Novák_101_assignsubmission_file_/domecek.txt"), a folder per pupil, or a loose file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct PupilPlace {
  std::string Name;    // "Jan Novák", as written but in NFC
  std::string Number;  // Moodle's participant (or group) number; empty elsewhere
  // The pupil's folder as the source names it ("Jan Novák_101_assignsubmission_file_", the
  // folder of a folder per pupil), which Moodle's feedback upload needs back; for Moodle's flat
  // form, the folder that its download as folders would have made; empty for a loose file.
  std::string Folder;
  std::string File;         // the entry's path under the pupil's place
  bool OnlineText = false;  // in Moodle's online text, where a program is handed over as HTML
};

// The path's parts, without the empty, "." and ".." ones: the place of "../x.txt" is that of
// "x.txt" (a class's entry is only ever shown, never written where its path says).
std::vector<std::string_view> PathParts(std::string_view path);

// Whether the part is a pupil's folder or flat name in Moodle's form.
bool IsMoodleName(std::string_view part);

// wrappers: how many of the path's first parts are folders around the whole class, passed over.
PupilPlace PlaceOf(const std::string& path, std::size_t wrappers = 0);

// Whether the entry lies in a folder of Moodle's online text, at any depth.
bool InOnlineText(const std::string& path);
