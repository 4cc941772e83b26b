// The few questions the program asks of the system it runs on whose answers come from elsewhere
// under WebAssembly: there the C library only has stand-ins (every stream a terminal, a umask
// that takes every permission bit), so the answers come from node, or from the page's defaults.
#pragma once

#include <sys/types.h>

// Whether the stream is a terminal that a person watches.
bool IsTerminal(int fd);

// The permission bits that the user does not want a new file to have.
mode_t FileCreationMask();
