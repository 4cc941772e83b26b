// Where command-file bytes came from: lines counted by line feeds, columns in bytes from 1.
#include "SourceMap.h"

#include <gtest/gtest.h>

#include "SourceNormalizer.h"
#include "support/TempFolder.h"

namespace {

struct MapCase {
  std::string source;
  std::uint64_t commandOffset;
  SourcePlace place;
};

class MapTable : public testing::TestWithParam<MapCase> {};

TEST_P(MapTable, CommandFileOffsetToSourcePlace) {
  const auto& [source, offset, place] = GetParam();
  TempFolder folder;
  WriteBytes(folder / "s.txt", source);
  SourceMap map;
  SourceNormalizer().Run(folder / "s.txt", folder / "data.txt", &map);
  EXPECT_EQ(map.At(offset), place) << source << " @" << offset;
}

// Command files: "f 10\r\nri 90\r\n" and the like; offsets of the words' first bytes.
INSTANTIATE_TEST_SUITE_P(
    Sources, MapTable,
    testing::Values(MapCase{"f(10)ri(90)", 0, {1, 1}}, MapCase{"f(10)ri(90)", 6, {1, 6}},
                    MapCase{"f(10)ri(90)", 9, {1, 9}},  // the number after "ri "
                    MapCase{"f(10)\nri(90)", 6, {2, 1}}, MapCase{"f(10)\r\n  ri(90)", 6, {2, 3}},
                    MapCase{"\tf ( 1 0 )", 0, {1, 2}}, MapCase{"\tf ( 1 0 )", 2, {1, 6}},
                    MapCase{"\tf ( 1 0 )", 3, {1, 8}}, MapCase{"if(0){\n  f(5)\n}", 6, {1, 6}},
                    MapCase{"if(0){\n  f(5)\n}", 9, {2, 3}},
                    MapCase{"if(0){\n  f(5)\n}", 14, {3, 1}}, MapCase{"\n\n\nx", 0, {4, 1}}));

}  // namespace
