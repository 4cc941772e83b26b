// A writer that takes a given number of bytes and then fails as a full disk does.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "WriteFunction.h"

inline WriteFunction DiskWithRoomFor(std::size_t room) {
  auto left = std::make_shared<std::size_t>(room);
  return [left](int fd, const void* data, size_t size) -> ssize_t {
    if (*left == 0) {
      errno = ENOSPC;
      return -1;
    }
    const size_t part = std::min(size, *left);
    *left -= part;
    return ::write(fd, data, part);
  };
}

// Replaces the process-wide writer for the life of the object.
class FullDiskScope {
 public:
  explicit FullDiskScope(std::size_t room) : saved_(DefaultWriteFunction()) {
    DefaultWriteFunction() = DiskWithRoomFor(room);
  }
  ~FullDiskScope() { DefaultWriteFunction() = saved_; }

 private:
  WriteFunction saved_;
};
