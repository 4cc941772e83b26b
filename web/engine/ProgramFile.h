// The program's bytes as the file the core reads, in the worker's own memory file system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Throws EFCreateError or EWriteError, as a save does.
void WriteProgramFile(const std::string& path, const std::uint8_t* bytes, std::size_t size);
