#include "SaveFile.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "Exception.h"
#include "HostSystem.h"
#include "TemporaryFiles.h"

namespace {

// The file a path names: a symbolic link is followed, also one whose target does not exist yet,
// so that the link stays and the file it names is written.
std::string ResolveTarget(const std::string& path) {
  std::string target = path;
  for (int depth = 0; depth < 40; ++depth) {
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return target;
    std::vector<char> link(PATH_MAX + 1);
    const ssize_t length = ::readlink(target.c_str(), link.data(), PATH_MAX);
    if (length < 0) return target;
    const std::string next(link.data(), static_cast<std::size_t>(length));
    const auto slash = target.rfind('/');
    target = next.starts_with('/') || slash == std::string::npos
                 ? next
                 : target.substr(0, slash + 1) + next;
  }
  return target;
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// A replaced file keeps its permissions; a new one gets the usual ones under the umask.
mode_t ModeFor(const struct stat* existing) {
  if (existing) return existing->st_mode & 07777;
  return 0666 & ~FileCreationMask();
}

// Renaming a new file over the old one is safe only where it changes nothing else: a regular
// file with no other name, owned by whoever saves, in a folder they may write.
bool CanReplaceByRenaming(const std::string& target, const struct stat* existing) {
  const bool folderWritable =
      ::faccessat(AT_FDCWD, FolderOf(target).c_str(), W_OK | X_OK, AT_EACCESS) == 0;
  if (!existing) return folderWritable;
  return folderWritable && S_ISREG(existing->st_mode) && existing->st_nlink == 1 &&
         existing->st_uid == ::geteuid();
}

// Writes the contents to fd; closes it also when the contents throw.
bool WriteContents(const FileContents& contents, const WriteFunction& write, int fd) {
  try {
    return contents([&](std::span<const unsigned char> piece) {
      return WriteAll(write, fd, piece.data(), piece.size());
    });
  } catch (...) {
    ::close(fd);
    throw;
  }
}

void WriteInPlace(const std::string& path, const std::string& target, const FileContents& contents,
                  const WriteFunction& write) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) throw EFCreateError(path);
  const bool written = WriteContents(contents, write, fd);
  if (::close(fd) != 0 || !written) throw EWriteError();
}

void ReplaceByRenaming(const std::string& path, const std::string& target,
                       const struct stat* existing, const FileContents& contents,
                       const WriteFunction& write) {
  std::string pattern = FolderOf(target) + "/.turtledraw-save-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) throw EFCreateError(path);
  const std::string temporary(name.data());
  RegisterTemporary(temporary);
  struct Unregister {
    const std::string& path;
    ~Unregister() { UnregisterTemporary(path); }
  } unregister{temporary};

  bool written;
  try {
    written = ::fchmod(fd, ModeFor(existing)) == 0 && WriteContents(contents, write, fd) &&
              ::fsync(fd) == 0;
  } catch (...) {
    ::unlink(temporary.c_str());
    throw;
  }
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

}  // namespace

void SaveFile(const std::string& path, const FileContents& contents, const WriteFunction& write) {
  const std::string target = ResolveTarget(path);
  struct stat info {};
  const bool exists = ::stat(target.c_str(), &info) == 0;
  if (exists && S_ISDIR(info.st_mode)) throw EFCreateError(path);
  // A file the user may not write is refused before anything changes.
  if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
    throw EFCreateError(path);
  if (CanReplaceByRenaming(target, exists ? &info : nullptr)) {
    ReplaceByRenaming(path, target, exists ? &info : nullptr, contents, write);
  } else {
    WriteInPlace(path, target, contents, write);
  }
}

void SaveFile(const std::string& path, std::span<const unsigned char> contents,
              const WriteFunction& write) {
  SaveFile(
      path, [contents](const FilePieceWriter& piece) { return piece(contents); }, write);
}
