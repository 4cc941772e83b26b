/*
 * Asks isatty and umask directly; reading the mask means setting it, so it is restored at once.
 */
#include "HostSystem.h"

#include <sys/stat.h>
#include <unistd.h>

bool IsTerminal(int fd) {
  return ::isatty(fd) == 1;
}

mode_t FileCreationMask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}
