// The imsmanifest.xml of a lesson's SCORM 1.2 package, which Moodle reads to make an activity of
// it: one SCO, the page, with every file of the package listed. turtle-render --make-scorm and
// the page's "Download for Moodle" both write it here.
#pragma once

#include <string>
#include <vector>

#include "Exception.h"

// The page's file that an LMS opens, and the lesson beside it.
inline constexpr const char* kScormLaunchFile = "index.html";
inline constexpr const char* kScormLessonFile = "lesson.json";

struct ScormPackage {
  std::string LessonId;            // letters, digits, '-' and '_', as a lesson file's id
  std::string Title;               // UTF-8; what the course's page names the activity
  std::vector<std::string> Files;  // paths inside the ZIP, '/' between folders
};

// A file's path that has no place in a package: empty, absolute, with "." or ".." parts, a
// backslash or a control character.
class EScormPathError : public Exception {
 public:
  explicit EScormPathError(const std::string& path);
};

// Whether a path may be one of the package's files.
bool IsScormPath(const std::string& path);

// The manifest. Throws EScormPathError for a path that cannot be listed, and Exception where
// the files lack kScormLaunchFile or the lesson's id is not one.
std::string WriteScormManifest(const ScormPackage& package);
