#include "RenderOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(RenderOptions, ReadsOptionsAndSources) {
  const auto options = ParseRenderOptions(
      {"-m", "$10", "--keep-command-file", "cmd.txt", "-o", "out.bmp", "a.txt", "--", "-b.txt"});
  EXPECT_EQ(options.MoveLimit, 16);
  EXPECT_EQ(options.KeepCommandFile, "cmd.txt");
  EXPECT_EQ(options.Output, "out.bmp");
  EXPECT_EQ(options.Sources, (std::vector<std::string>{"a.txt", "-b.txt"}));
  EXPECT_EQ(ParseRenderOptions({"--output", "o.bmp", "s"}).MoveLimit, 1000000);
  EXPECT_TRUE(ParseRenderOptions({"--help"}).Help);
}

TEST(RenderOptions, RefusesUnusableCommandLines) {
  const std::vector<std::vector<std::string>> bad = {
      {},
      {"a.txt"},
      {"-o", "o.bmp"},
      {"-o"},
      {"-x", "-o", "o.bmp", "a"},
      {"-m", "1.5", "-o", "o.bmp", "a"},
      {"-m", "2147483648", "-o", "o.bmp", "a"},
  };
  for (const auto& arguments : bad) EXPECT_THROW(ParseRenderOptions(arguments), EUsageError);
}

TEST(RenderOptions, CommandFileCapIsOneGibibyteAndNamesTheSource) {
  const TSizeLimit limit = CommandFileLimitFor("/dev/zero");
  EXPECT_EQ(limit.Bytes, 1073741824u);
  EXPECT_EQ(limit.Message, "/dev/zero: the program is too long (its command file passes 1 GiB)");
}

}  // namespace
