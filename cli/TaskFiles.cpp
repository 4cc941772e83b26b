#include "TaskFiles.h"

#include <fstream>

#include "Language.h"
#include "TaskFile.h"

namespace {

// A task file's ink and colours come to a few hundred kilobytes at most; the cap keeps a
// device or an endless pipe named as a task from filling the memory.
constexpr std::size_t kLargestTaskFile = std::size_t{8} << 20;

}  // namespace

Task ReadTaskFileAt(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ETaskFileError(Msg("cannot open the task file {name}").With("name", path));
  std::string text;
  char buffer[65536];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (text.size() > kLargestTaskFile) {
      throw ETaskFileError(
          Msg("{name} is too large for a task file (more than 8 MiB)").With("name", path));
    }
  }
  if (in.bad()) throw ETaskFileError(Msg("cannot read the task file {name}").With("name", path));
  return ReadTaskFile(text, path);
}
