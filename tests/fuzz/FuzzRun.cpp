// Arbitrary bytes as a turtle program: normalize, interpret and draw with a small move limit,
// on a small picture. Source and command file stay in memory: the file routines have tests of
// their own, and here they would cost more than the run.
#include <cstdint>
#include <span>
#include <vector>

#include "Canvas.h"
#include "CommandInterpreter.h"
#include "NormalizeBlocks.h"
#include "TextReader.h"
#include "TurtleHost.h"

namespace {

// A small odd-sized picture: every clipping and drawing path is the same as on the full one, but
// a stroke wide enough to cover it costs a few thousand pixels instead of half a million, which
// is where a fuzzer's time went.
class SmallPictureHost : public TurtleHost {
 public:
  std::int32_t MoveLimit() override { return 64; }
  TCanvas& Canvas() override { return canvas_; }
  void AfterForwardMove() override {}

 private:
  TBitmap bitmap_{61, 47};
  TCanvas canvas_{bitmap_};
};

struct MemoryCommandFile {
  std::vector<unsigned char> Bytes;
  std::size_t Used = 0;
  unsigned char* Reserve(std::size_t size) {
    if (Bytes.size() < Used + size) Bytes.resize(Used + size);
    return Bytes.data() + Used;
  }
  void Commit(std::size_t size) { Used += size; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static SmallPictureHost host;
  static MemoryCommandFile commands;
  // Each input starts from the pen a fresh window has; what earlier inputs drew stays.
  TPen& pen = host.Canvas().Pen;
  pen.Style = psSolid;
  pen.SetWidth(0);
  pen.Color = clBlack;
  TTextReader source(std::span<const unsigned char>(data, size));
  commands.Used = 0;
  const std::int32_t count = NormalizeBlocks(source, commands);
  CommandInterpreter(host).Run(std::span<const unsigned char>(commands.Bytes.data(), commands.Used),
                               count);
  return 0;
}
