// The command file: the normalized program, one command to a line, which the interpreter reads.
#pragma once

inline constexpr const char* kCommandFileName = "data.txt";
