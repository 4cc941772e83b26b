// Arbitrary bytes as a turtle program: normalize, interpret and draw with a small move limit.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "Exception.h"
#include "RendererHost.h"
#include "TurtleRun.h"

namespace {

// A file in memory, reachable by a path.
struct MemoryFile {
  explicit MemoryFile(const char* name) : fd(::memfd_create(name, 0)) {}
  std::string Path() const { return "/proc/self/fd/" + std::to_string(fd); }
  int fd;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static MemoryFile source("source"), commands("data.txt");
  static RendererHost host(300, nullptr);
  if (::ftruncate(source.fd, 0) != 0 || ::pwrite(source.fd, data, size, 0) != ssize_t(size)) {
    return 0;
  }
  // Each input starts from the pen a fresh window has; what earlier inputs drew stays.
  TPen& pen = host.Canvas().Pen;
  pen.Style = psSolid;
  pen.SetWidth(0);
  pen.Color = clBlack;
  try {
    RunTurtleProgram({source.Path(), commands.Path()}, host, nullptr);
  } catch (const Exception&) {
  }
  return 0;
}
