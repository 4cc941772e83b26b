/*
 * Holds the replaceable write call and repeats it until a buffer is fully written.
 */
#include "WriteFunction.h"

#include <unistd.h>

#include <cerrno>

WriteFunction& DefaultWriteFunction() {
  static WriteFunction write = [](int fd, const void* data, size_t size) {
    return ::write(fd, data, size);
  };
  return write;
}

bool WriteAll(const WriteFunction& write, int fd, const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  while (size > 0) {
    const ssize_t written = write(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    // Zero counts as failure too: retrying a write that makes no progress could loop forever.
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}
