/*
 * Keeps the paths in a fixed table shared by the normal code and the signal handler, which walks
 * it to delete what is still registered.
 */
#include "TemporaryFiles.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace {

// A signal handler may touch only what needs no allocation and no lock: fixed slots.
struct Slot {
  std::atomic<bool> Used{false};
  char Path[PATH_MAX];
};
constexpr int kSlots = 8;
Slot slots[kSlots];

// Goes from the highest slot down, so a file in a later slot than its folder is removed first and
// rmdir finds the folder empty. The default action is then restored and the signal raised again,
// so that the process ends by it.
void RemoveAndEnd(int signal) {
  for (int i = kSlots - 1; i >= 0; --i) {
    if (!slots[i].Used.load()) continue;
    if (::unlink(slots[i].Path) != 0 && (errno == EISDIR || errno == EPERM)) {
      ::rmdir(slots[i].Path);
    }
  }
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

}  // namespace

void RegisterTemporary(const std::string& path) {
  // A path that does not fit, or finds all slots taken, is silently left unregistered.
  if (path.size() >= PATH_MAX) return;
  for (Slot& slot : slots) {
    if (slot.Used.load()) continue;
    std::memcpy(slot.Path, path.c_str(), path.size() + 1);
    // Set only after the path is copied, so the handler never reads a half-written one.
    slot.Used.store(true);
    return;
  }
}

void UnregisterTemporary(const std::string& path) {
  for (Slot& slot : slots) {
    if (slot.Used.load() && path == slot.Path) slot.Used.store(false);
  }
}

void RemoveTemporariesOnSignal() {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction action {};
    action.sa_handler = RemoveAndEnd;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
  }
}
