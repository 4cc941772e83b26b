// Replaces a file only when its new contents are completely on disk: they are written to a
// temporary file in the same folder, flushed, and renamed over the target. A failed write
// leaves the earlier file as it was and no partial file behind. A device or a pipe cannot be
// replaced that way and is written in place.
#pragma once

#include <span>
#include <string>

#include "WriteFunction.h"

// Throws EFCreateError (the file cannot be created or replaced) or EWriteError (writing failed).
void SaveFileAtomically(const std::string& path, std::span<const unsigned char> contents,
                        const WriteFunction& write = DefaultWriteFunction());
