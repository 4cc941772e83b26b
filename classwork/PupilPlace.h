// Whose an entry of a class is, from its path: Moodle's folders and flat names
// ("Jan Novák_101_assignsubmission_file_/domecek.txt"), a folder per pupil, or a loose file.
#pragma once

#include <string>

struct PupilPlace {
  std::string Name;         // "Jan Novák", as written but in NFC
  std::string Number;       // Moodle's participant (or group) number; empty elsewhere
  std::string File;         // the entry's path under the pupil's place
  bool OnlineText = false;  // in Moodle's online text, where a program is handed over as HTML
};

PupilPlace PlaceOf(const std::string& path);
