// --feedback and the class view's "Stáhnout zpětnou vazbu": where each pupil's feedback goes in
// the ZIP. Moodle's "Upload multiple feedback files in a zip" finds the pupil by a folder named
// as its download names it ("Jan Novák_101_assignsubmission_file_", at any depth, with a plugin
// of the assignment), so a pupil from Moodle gets the download's own folder back; a pupil from
// elsewhere gets a folder of the pupil's name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct FeedbackPupil {
  std::string Name;
  std::string Number;  // Moodle's participant number, or empty
  std::string Folder;  // the pupil's folder as the source names it, or empty
};

// The files in each pupil's folder: ASCII names that no upload passes over as hidden (Moodle's
// passes over those beginning with "." or "~").
struct FeedbackFileNames {
  std::string Picture;  // the pupil's picture with its difference, as PNG
  std::string Page;     // the short page of the verdict
};
FeedbackFileNames FeedbackFilesIn(std::string_view languageCode);

// The text as one part of a path on any system: no separators, no characters that Windows
// refuses, no leading "." or "~", no trailing dots or blanks, not one of Windows' device names,
// and at most 120 bytes (cut between characters); "-" for a text left empty.
std::string SafeFileName(std::string_view text);

// A folder for each pupil, in the order given, no two the same.
std::vector<std::string> FeedbackFolders(const std::vector<FeedbackPupil>& pupils);
