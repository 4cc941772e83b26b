// A class's pupils and their programs, named and picked from a class source's entries by the
// rules both front ends share.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ClassEntry.h"

struct PupilFile {
  std::string Path;     // the entry's whole path in the source
  std::string File;     // the path under the pupil's place, as shown beside the pupil's name
  std::string Program;  // the program's text; empty for a file that is not a program
  bool IsProgram = false;
  bool Readable = true;  // false where the source could not read it, as its note says
};

struct Pupil {
  std::string Name;
  std::string Number;  // Moodle's participant number, or empty
  std::string Folder;  // as PupilPlace's: the download's own folder, for Moodle's feedback
  std::vector<PupilFile> Files;
};

struct ClassWork {
  std::vector<Pupil> Pupils;  // in the order the source first names them
  std::vector<ClassNote> Notes;
};

// Whether an entry of this path may hold a program, so that a source reads its bytes: a text
// file (".txt" or without an extension), or the HTML of Moodle's online text.
bool MayBeProgram(const std::string& path);

// A class whose entries all lie in one folder around Moodle's folders (a teacher zipped the
// unpacked download: "7A-Domecek-4242/Jan Novák_101_assignsubmission_file_/domecek.txt") is
// taken from inside it.
ClassWork TakeClass(ClassEntries entries);

// Where a pupil's judged programs go: a match first, then the fewest pixels missing and extra,
// and one that could not be drawn after every other (the page still shows it, as all there is).
struct ProgramJudgement {
  bool Matches = false;
  std::uint64_t MissingAndExtra = 0;
  bool Failed = false;
};
bool JudgedBetter(const ProgramJudgement& one, const ProgramJudgement& other);
