// The one call through which file contents reach the disk. Writers take it as a parameter so
// that tests can hand in one that fails part-way, as a full disk would.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>

using WriteFunction = std::function<ssize_t(int fd, const void* data, size_t size)>;

WriteFunction SystemWrite();

// Writes all of data, retrying short writes and interrupted calls; false on any failure.
bool WriteAll(const WriteFunction& write, int fd, const void* data, size_t size);
