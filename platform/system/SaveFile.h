// Saves a whole file under a path, replacing what is there. Where it can, the new contents go
// to a temporary file in the same folder that is renamed over the target once complete, so a
// failed save leaves the earlier file as it was. Where renaming would change what others see
// of the file (a link, a file of another owner, a folder the user may not write, a device), the
// file is written in place instead, as opening it for writing would.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "WriteFunction.h"

// Writes one piece of a file; false once writing has failed.
using FilePieceWriter = std::function<bool(std::span<const unsigned char> piece)>;
// Makes a file a piece at a time, so that a large one need not be held whole: hands each piece
// to the writer in order and returns false as soon as the writer does.
using FileContents = std::function<bool(const FilePieceWriter& write)>;

// Throws EFCreateError (the file cannot be created, or the user may not write it) or
// EWriteError (writing failed; in place, what was written stays). What the contents throw
// passes on, with no temporary file left behind.
void SaveFile(const std::string& path, const FileContents& contents,
              const WriteFunction& write = DefaultWriteFunction());
// Contents held whole in memory.
void SaveFile(const std::string& path, std::span<const unsigned char> contents,
              const WriteFunction& write = DefaultWriteFunction());
