// Whole runs against pictures recorded from the x86-64 build (checksums): every example and two
// generated programs that use every kind of move. A build with the software extended type, or
// on another processor, must draw exactly the same.
#include <gtest/gtest.h>

#include <filesystem>

#include "TurtleRun.h"
#include "support/RecordedPrograms.h"
#include "support/TempFolder.h"
#include "support/TestHost.h"

namespace {

std::uint64_t Checksum(const TBitmap& bitmap) {
  std::uint64_t hash = 1469598103934665603u;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) hash = (hash ^ bitmap.Row(y)[x]) * 1099511628211u;
  return hash;
}

std::uint64_t Draw(const std::string& program) {
  TempFolder folder;
  WriteBytes(folder / "s.txt", program);
  TestHost host;
  RunTurtleProgram({folder / "s.txt", folder / "data.txt"}, host, nullptr);
  return Checksum(host.bitmap);
}

TEST(RecordedPictures, SameAsTheX8664Build) {
  const std::filesystem::path examples = std::filesystem::path(SOURCE_DIR) / "examples";
  const std::pair<std::string, std::uint64_t> recorded[] = {{"flower.txt", 15403982789246027565u},
                                                            {"soubor.txt", 12843054673785881726u},
                                                            {"spiral.txt", 5312361552431520832u},
                                                            {"star.txt", 6943516317215614689u}};
  for (const auto& [name, checksum] : recorded) {
    EXPECT_EQ(Draw(ReadBytes((examples / name).string())), checksum) << name;
  }
  EXPECT_EQ(Draw(RecordedRandomWalk(kRecordedWalkMoves)), 13000510393967107211u) << "random walk";
  EXPECT_EQ(Draw(RecordedDragon(kRecordedDragonOrder)), 9793631548443281571u) << "dragon";
}

}  // namespace
