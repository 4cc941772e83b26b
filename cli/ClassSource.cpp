/*
 * Reads a source that is a whole class, a folder or a ZIP, into entries and notes, and hands them
 * to TakeClass. ReadClassSource picks the way by the kind of path and, for a file, by its first
 * four bytes. ZIPs inside a folder are opened too, and their entries join the folder's own.
 */
#include "ClassSource.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "ClassZip.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, not an exception.
std::string ReadWhole(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// A file shorter than four bytes is no ZIP, whatever it holds.
bool StartsAsZip(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  char start[4] = {};
  file.read(start, sizeof start);
  return file.gcount() == sizeof start && IsZip(std::string_view(start, sizeof start));
}

// The folder's files by their paths under it, with the same limits as a ZIP's; links are not
// followed, so the class stays inside its folder.
ClassEntries ReadFolder(const fs::path& folder) {
  const ClassZipLimits limits;
  ClassEntries entries;
  std::uint64_t count = 0;
  std::uint64_t read = 0;
  std::error_code error;
  for (fs::recursive_directory_iterator
           at(folder, fs::directory_options::skip_permission_denied, error),
       end;
       !error && at != end; at.increment(error)) {
    if (!at->is_regular_file(error)) continue;
    const std::string path = fs::relative(at->path(), folder, error).generic_string();
    // Only regular files reach the count, not folders. With a limit of N, file N + 1 gets the note
    // and ends the walk.
    if (++count > limits.Entries) {
      entries.Notes.push_back(
          {path, MsgPlural("{path}: the class has more than {count} entry; this entry and "
                           "those after it are left out.",
                           "{path}: the class has more than {count} entries; this entry and "
                           "those after it are left out.",
                           limits.Entries)
                     .With("path", path)});
      break;
    }
    // Listed by path alone: its content is not read and does not count towards the byte limit.
    if (!MayBeProgram(path) && !IsZipName(path)) {
      entries.Entries.push_back({path, {}});
      continue;
    }
    const std::uintmax_t size = at->file_size(error);
    // The size is asked before reading, so a file that would pass the limit is not loaded.
    if (error || read + size > limits.ProgramBytes) {
      entries.Notes.push_back(
          {path, Msg("{path}: the class's programs exceed {count} MiB; this entry and those "
                     "after it are left out.")
                     .With("count", static_cast<std::int64_t>(limits.ProgramBytes >> 20))
                     .With("path", path)});
      break;
    }
    read += size;
    std::string bytes = ReadWhole(at->path());
    // Name and content must both say ZIP; otherwise the file is kept as an ordinary entry. The
    // entry house.txt of work.zip becomes work.zip/house.txt, as if the ZIP were a folder.
    if (IsZipName(path) && IsZip(bytes)) {
      ClassEntries inner = ReadClassZip(bytes, path);
      for (ClassEntry& entry : inner.Entries)
        entries.Entries.push_back(
            {path + "/" + entry.Path, std::move(entry.Bytes), entry.Readable});
      for (ClassNote& note : inner.Notes) entries.Notes.push_back(std::move(note));
    } else {
      entries.Entries.push_back({path, std::move(bytes)});
    }
  }
  return entries;
}

}  // namespace

// The error_code overloads answer false for a path that does not exist, so it ends as nullopt like
// a single program and is left to the caller.
std::optional<ClassWork> ReadClassSource(const std::string& path) {
  std::error_code error;
  if (fs::is_directory(path, error)) return TakeClass(ReadFolder(path));
  if (fs::is_regular_file(path, error) && StartsAsZip(path))
    return TakeClass(ReadClassZip(ReadWhole(path), path));
  return std::nullopt;
}
