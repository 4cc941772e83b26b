// Arbitrary bytes as a turtle program: normalize, interpret and draw with a small move limit.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "Exception.h"
#include "TurtleRun.h"

namespace {

class FuzzHost : public TurtleHost {
 public:
  std::int32_t MoveLimit() override { return 300; }
  TCanvas& Canvas() override { return canvas; }
  void AfterForwardMove() override {}
  TBitmap bitmap;
  TCanvas canvas{bitmap};
};

// A file in memory, reachable by a path.
struct MemoryFile {
  explicit MemoryFile(const char* name) : fd(::memfd_create(name, 0)) {}
  std::string Path() const { return "/proc/self/fd/" + std::to_string(fd); }
  int fd;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static MemoryFile source("source"), commands("data.txt");
  static FuzzHost host;
  if (::ftruncate(source.fd, 0) != 0 || ::pwrite(source.fd, data, size, 0) != ssize_t(size)) {
    return 0;
  }
  // Each input starts from the pen a fresh window has; what earlier inputs drew stays.
  host.canvas.Pen.Style = psSolid;
  host.canvas.Pen.SetWidth(0);
  host.canvas.Pen.Color = clBlack;
  try {
    RunTurtleProgram({source.Path(), commands.Path()}, host, nullptr);
  } catch (const Exception&) {
  }
  return 0;
}
