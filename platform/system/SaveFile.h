// Saves a whole file under a path, replacing what is there. Where it can, the new contents go
// to a temporary file in the same folder that is renamed over the target once complete, so a
// failed save leaves the earlier file as it was. Where renaming would change what others see
// of the file (a link, a file of another owner, a folder the user may not write, a device), the
// file is written in place instead, as opening it for writing would.
#pragma once

#include <span>
#include <string>

#include "WriteFunction.h"

// Throws EFCreateError (the file cannot be created, or the user may not write it) or
// EWriteError (writing failed; in place, what was written stays).
void SaveFile(const std::string& path, std::span<const unsigned char> contents,
              const WriteFunction& write = DefaultWriteFunction());
