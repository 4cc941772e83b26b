// --make-scorm: a lesson and the built page as a SCORM 1.2 package for Moodle, the lesson beside
// the page's index.html and the manifest at the ZIP's root.
#pragma once

#include <string>
#include <vector>

#include "Language.h"
#include "RenderOptions.h"

// A file of the package by its path inside the ZIP.
struct PackageFile {
  std::string Path;
  std::string Bytes;
};

// The page's folder that --make-scorm packs: options.PageFolder, or the page installed beside
// the program, or in the build tree the one scripts/build-web made.
std::string PageFolderOf(const RenderOptions& options);

// Every regular file under folder, by its path from it, in the order of their paths. Throws
// Exception for a folder that cannot be read, one without index.html, or a page larger than a
// package may be.
std::vector<PackageFile> PageFiles(const std::string& folder);

// The lesson file's text. Throws ELessonFileError for one that cannot be opened or is larger
// than a lesson file can be.
std::string ReadLessonFileNamed(const std::string& name);

// The package's files: the page's, the lesson file as lesson.json and the manifest, whose title
// is the lesson's in language where it has one. Throws ELessonFileError for a lesson that
// cannot be read.
std::vector<PackageFile> ScormFiles(std::vector<PackageFile> page, const std::string& lessonFile,
                                    const std::string& lessonName, const Language& language);

// The files as a ZIP, where libarchive is the target's; elsewhere throws, saying so.
std::vector<unsigned char> ScormZip(const std::vector<PackageFile>& files);
