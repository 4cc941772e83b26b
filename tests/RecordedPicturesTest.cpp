// Whole runs against pictures recorded from the x86-64 build (checksums): every example and two
// generated programs that use every kind of move. A build with the software extended type, or
// on another processor, must draw exactly the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "TurtleRun.h"
#include "support/TempFolder.h"
#include "support/TestHost.h"

namespace {

std::uint64_t Checksum(const TBitmap& bitmap) {
  std::uint64_t hash = 1469598103934665603u;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) hash = (hash ^ bitmap.Row(y)[x]) * 1099511628211u;
  return hash;
}

// Odd headings far from zero, widths 1 to 4, colours: the general forward move everywhere.
std::string RandomWalk(int moves) {
  std::mt19937 random(17);
  std::string program = "p(1)";
  for (int i = 0; i < moves; ++i) {
    if (i % 500 == 0) program += "c(" + std::to_string(random() % 256) + ",90,200)";
    if (i % 700 == 0) program += "p(" + std::to_string(1 + random() % 4) + ")";
    // One draw at a time: the order of the operands of + is not fixed.
    const int turn = static_cast<int>(random() % 359) - 179;
    const int step = 1 + static_cast<int>(random() % 12);
    program += "ri(" + std::to_string(turn) + ")f(" + std::to_string(step) + ")";
  }
  return program;
}

// Right angles only, so headings run through every multiple of 90 far from the axes.
std::string Dragon(int order) {
  std::string program = "p(1)";
  for (int n = 1; n < (1 << order); ++n) {
    const int turn = ((n & -n) << 1) & n ? -90 : 90;
    program += "f(2)ri(" + std::to_string(turn) + ")";
  }
  return program;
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
  EXPECT_EQ(Draw(RandomWalk(20000)), 13000510393967107211u) << "random walk";
  EXPECT_EQ(Draw(Dragon(14)), 9793631548443281571u) << "dragon";
}

}  // namespace
