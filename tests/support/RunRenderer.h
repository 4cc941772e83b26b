// The built turtle-render run as a user runs it, in a test's folder: its exit status and what
// it wrote to standard error (standard output goes to stdout.txt there).
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "TempFolder.h"

struct RenderResult {
  int status;
  std::string errors;
};

// The renderer runs in English unless program sets its language (or any other variable) first:
// "LANG=cs_CZ.UTF-8 " TURTLE_RENDER.
inline RenderResult Render(const TempFolder& folder, const std::string& arguments,
                           const std::string& program = TURTLE_RENDER) {
  const std::string command = "cd '" + folder.Path().string() +
                              "' && env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=C.UTF-8 " +
                              program + " " + arguments + " 2>stderr.txt >stdout.txt";
  const int status = std::system(command.c_str());
  return {WEXITSTATUS(status), ReadBytes(folder / "stderr.txt")};
}
