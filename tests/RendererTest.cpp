// The renderer as a user runs it: whole programs in, a BMP file and an exit status out.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include "support/TempFolder.h"

namespace {

struct Result {
  int status;
  std::string errors;
};

Result Render(const TempFolder& folder, const std::string& arguments) {
  const std::string command = "cd '" + folder.Path().string() + "' && " TURTLE_RENDER " " +
                              arguments + " 2>stderr.txt >/dev/null";
  const int status = std::system(command.c_str());
  return {WEXITSTATUS(status), ReadBytes(folder / "stderr.txt")};
}

std::uint32_t PixelOfBmp(const std::string& file, int x, int y) {
  const std::size_t at = 54 + static_cast<std::size_t>(699 - y) * 2800 + x * 4;
  return static_cast<unsigned char>(file[at]) | static_cast<unsigned char>(file[at + 1]) << 8 |
         static_cast<unsigned char>(file[at + 2]) << 16;
}

TEST(Renderer, DrawsProgramsInTurnOnOnePicture) {
  TempFolder folder;
  WriteBytes(folder / "first.txt", "p(1)\nc(255, 0, 0)\nf(100)\n");
  WriteBytes(folder / "second.txt", "p(1) ri(90) f(50)");
  const auto result = Render(folder, "-o out.bmp first.txt second.txt");
  ASSERT_EQ(result.status, 0) << result.errors;
  const std::string file = ReadBytes(folder / "out.bmp");
  ASSERT_EQ(file.size(), 1960054u);
  EXPECT_EQ(PixelOfBmp(file, 350, 300), 0xFF0000u);  // red, stored blue-green-red
  EXPECT_EQ(PixelOfBmp(file, 349, 300), 0xFFFFFFu);
  EXPECT_EQ(PixelOfBmp(file, 375, 350), 0xFF0000u);  // the second program keeps the colour
  EXPECT_EQ(PixelOfBmp(file, 350, 250), 0xFFFFFFu);  // the end pixel of the first line
  EXPECT_FALSE(std::filesystem::exists(folder / "data.txt"));
}

TEST(Renderer, MoveLimitAndKeptCommandFile) {
  TempFolder folder;
  WriteBytes(folder / "s.txt", "p(1)f(10)f(10)f(10)");
  const auto result = Render(folder, "-m 1 --keep-command-file cmd.txt -o out.bmp s.txt");
  ASSERT_EQ(result.status, 0) << result.errors;
  EXPECT_EQ(ReadBytes(folder / "cmd.txt"), "p 1\r\nf 10\r\nf 10\r\nf 10\r\n");
  const std::string file = ReadBytes(folder / "out.bmp");
  EXPECT_NE(PixelOfBmp(file, 350, 345), 0xFFFFFFu);
  EXPECT_EQ(PixelOfBmp(file, 350, 335), 0xFFFFFFu);
}

TEST(Renderer, ErrorsInTheWindowsWordingAndExitStatus) {
  TempFolder folder;
  WriteBytes(folder / "s.txt", "f(1)");
  WriteBytes(folder / "file", "");
  struct Case {
    std::string arguments;
    int status;
    std::string message;
  };
  const Case cases[] = {
      {"-o out.bmp missing.txt", 1, "turtle-render: Cannot open file missing.txt\n"},
      {"-o file/out.bmp s.txt", 1, "turtle-render: Cannot create file file/out.bmp\n"},
      {"-o out.bmp", 2, "turtle-render: no source file given\n"},
      {"--bogus -o out.bmp s.txt", 2, "turtle-render: unknown option --bogus\n"},
  };
  for (const auto& c : cases) {
    const auto result = Render(folder, c.arguments);
    EXPECT_EQ(result.status, c.status) << c.arguments;
    EXPECT_EQ(result.errors.substr(0, c.message.size()), c.message) << c.arguments;
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "out.bmp"));
}

}  // namespace
