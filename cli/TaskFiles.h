// A task file read from its path, for the commands that take tasks (--worksheet).
#pragma once

#include <string>

#include "Task.h"

// Throws ETaskFileError, with the reason in the reader's language: the file cannot be opened
// or read, is larger than any task file (8 MiB), or is no whole task file.
Task ReadTaskFileAt(const std::string& path);
