/*
 * Makes a folder of its own for a run and gives out the paths of the files that may stand in it.
 * The constructor registers folder and files as temporary, and the destructor deletes and
 * unregisters them.
 */
#include "TemporaryFolder.h"

#include <stdlib.h>
#include <unistd.h>

#include <vector>

#include "CommandFile.h"
#include "Exception.h"
#include "TemporaryFiles.h"

TemporaryFolder::TemporaryFolder() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/turtle-render-XXXXXX";
  // mkdtemp writes the real name over the X's, so it needs a writable, zero-ended copy.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (::mkdtemp(name.data()) == nullptr) throw EFCreateError(pattern);
  path_ = name.data();
  // The folder first: the files, newer, are removed before it.
  RegisterTemporary(path_);
  RegisterTemporary(CommandFile());
  RegisterTemporary(ChangedSource());
  RegisterTemporary(ClassProgram());
}

TemporaryFolder::~TemporaryFolder() {
  // Files go first, since rmdir removes only an empty folder; unlink of one never written just
  // fails.
  for (const std::string& file : {ClassProgram(), ChangedSource(), CommandFile()}) {
    ::unlink(file.c_str());
    UnregisterTemporary(file);
  }
  ::rmdir(path_.c_str());
  UnregisterTemporary(path_);
}

std::string TemporaryFolder::CommandFile() const {
  return path_ + "/" + kCommandFileName;
}

std::string TemporaryFolder::ChangedSource() const {
  return path_ + "/changed-source.txt";
}

std::string TemporaryFolder::ClassProgram() const {
  return path_ + "/class-program.txt";
}
