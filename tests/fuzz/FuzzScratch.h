// What the fuzzers that run programs from files share: an invariant that stops the fuzzer where
// it fails, and a folder of the process's own for the program's and the command file's files.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

inline void Require(bool invariant) {
  if (!invariant) __builtin_trap();
}

// In memory (/dev/shm) where there is one, since on a disk every input's file is also written
// out, which takes three times as long as running it.
class ScratchFolder {
 public:
  explicit ScratchFolder(const char* prefix) {
    const char* base = std::getenv("TMPDIR");
    const std::string folder = base && *base                               ? base
                               : std::filesystem::is_directory("/dev/shm") ? "/dev/shm"
                                                                           : "/tmp";
    std::string pattern = folder + "/" + prefix + "-XXXXXX";
    Require(::mkdtemp(pattern.data()) != nullptr);
    path_ = pattern;
  }
  ~ScratchFolder() { std::filesystem::remove_all(path_); }
  std::string File(const char* name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};
