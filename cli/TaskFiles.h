// The tasks a file holds, read from its path, for the commands that take tasks (--worksheet):
// a task file's task, or a lesson file's tasks in the lesson's order.
#pragma once

#include <string>
#include <vector>

#include "Task.h"

// Throws ETaskFileError or ELessonFileError, with the reason in the reader's language: the file
// cannot be opened or read, is larger than any task file (8 MiB) and no lesson, larger than
// any lesson file (64 MiB), or is no whole task or lesson file.
std::vector<Task> ReadTasksAt(const std::string& path);
