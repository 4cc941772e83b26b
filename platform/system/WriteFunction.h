// The one call through which file contents reach the disk. Writers take it as a parameter, and
// by default use the process-wide one, so that tests can hand in one that fails part-way, as a
// full disk would.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>

using WriteFunction = std::function<ssize_t(int fd, const void* data, size_t size)>;

// The writer used where none is given: the system's write unless a test has replaced it.
WriteFunction& DefaultWriteFunction();

// Writes all of data, retrying short writes and interrupted calls; false on any failure.
bool WriteAll(const WriteFunction& write, int fd, const void* data, size_t size);
