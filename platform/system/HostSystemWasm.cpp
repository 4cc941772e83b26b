// Under node the answers are the node process's own; in a page there is no terminal, and a file
// the page saves gets the usual permissions.
#include <emscripten.h>

#include "HostSystem.h"

// JavaScript, which the C++ formatter would break.
// clang-format off
EM_JS(int, turtledraw_node_is_terminal, (int fd), {
  if (typeof process === 'undefined' || !process.versions || !process.versions.node) return 0;
  return require('tty').isatty(fd) ? 1 : 0;
});

EM_JS(int, turtledraw_node_file_creation_mask, (), {
  if (typeof process === 'undefined' || !process.versions || !process.versions.node) return 0o022;
  return process.umask();
});
// clang-format on

bool IsTerminal(int fd) {
  return turtledraw_node_is_terminal(fd) == 1;
}

mode_t FileCreationMask() {
  return static_cast<mode_t>(turtledraw_node_file_creation_mask());
}
