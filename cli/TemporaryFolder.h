// The renderer's private folder for the files of its runs, so that rendering leaves nothing in
// the user's folder: the command file, and a pupil's program as a diagnosis changes it to be
// drawn again, and a program out of a class's ZIP. Removed with them at the end, and also when a
// signal ends the program.
#pragma once

#include <string>

class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  std::string CommandFile() const;
  std::string ChangedSource() const;
  std::string ClassProgram() const;  // a program of a class's ZIP or folder, to be drawn

 private:
  std::string path_;
};
