/*
 * Resolves the path, then lets what stat finds there pick the route: a folder is refused, anything
 * else that is not a regular file goes to WriteInPlace, and a regular or absent file is written
 * under a temporary name and renamed. Until the rename, each failure after mkstemp removes the
 * temporary file, and the target is not touched.
 */
#include "AtomicFile.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "Exception.h"

namespace {

// A symbolic link is written through, as opening the path for writing would.
std::string ResolveTarget(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) != nullptr) return resolved;
  }
  return path;
}

// The part before the last slash: "a/b" gives "a", "/b" gives "/", and a bare "b" gives ".", so
// that appending "/name" always forms a usable path.
std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// A replaced file keeps its permissions; a new one gets the usual ones under the umask.
mode_t ModeFor(const struct stat* existing) {
  if (existing) return existing->st_mode & 07777;
  // umask can only be read by setting it, so the old mask is put back at once; with mask 022 a new
  // file gets 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Devices and pipes cannot be replaced by renaming over them; they are written in place.
void WriteInPlace(const std::string& path, std::span<const unsigned char> contents,
                  const WriteFunction& write) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) throw EFCreateError(path);
  const bool written = WriteAll(write, fd, contents.data(), contents.size());
  // close runs even after a failed write, so the descriptor is released, and its own failure
  // counts as a write error.
  if (::close(fd) != 0 || !written) throw EWriteError();
}

}  // namespace

void SaveFileAtomically(const std::string& path, std::span<const unsigned char> contents,
                        const WriteFunction& write) {
  const std::string target = ResolveTarget(path);
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode)) {
    if (S_ISDIR(existing.st_mode)) throw EFCreateError(path);
    WriteInPlace(target, contents, write);
    return;
  }
  // The same folder keeps both names on one file system in the usual case, which rename needs.
  // mkstemp replaces the six X's in the buffer, hence the writable, null-terminated copy.
  std::string pattern = FolderOf(target) + "/.turtledraw-save-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) throw EFCreateError(path);
  const std::string temporary(name.data());

  // mkstemp creates the file with owner-only access, so the mode must be set explicitly. fsync
  // comes before the rename so that the target's name does not come to stand for data not yet
  // flushed.
  const bool written = ::fchmod(fd, ModeFor(exists ? &existing : nullptr)) == 0 &&
                       WriteAll(write, fd, contents.data(), contents.size()) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    ::unlink(temporary.c_str());
    throw EWriteError();
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
    throw EFCreateError(path);
  }
}
