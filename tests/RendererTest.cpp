// The renderer as a user runs it: whole programs in, a BMP file and an exit status out.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "support/RunRenderer.h"
#include "support/TempFolder.h"

namespace {

// Reads one pixel as 0xRRGGBB from a whole 700 x 700 picture: 54 bytes of header, then rows of 700
// x 4 = 2800 bytes, the bottom row first. Pixel (350, 300) starts at 54 + 399 * 2800 + 1400 =
// 1118654. The fourth byte is left out. Nothing checks the range, so x and y must lie in 0 to 699
// and the file must have its full size.
std::uint32_t PixelOfBmp(const std::string& file, int x, int y) {
  const std::size_t at = 54 + static_cast<std::size_t>(699 - y) * 2800 + x * 4;
  // Plain char may be signed; without the casts a byte of 0xFF would become -1 and set the higher
  // bits as well.
  return static_cast<unsigned char>(file[at]) | static_cast<unsigned char>(file[at + 1]) << 8 |
         static_cast<unsigned char>(file[at + 2]) << 16;
}

// The turtle starts at (350, 350) facing up, so f(100) runs towards y = 250. The second program's
// line is looked for at y = 350, which holds only if it starts from the middle again and not where
// the first one ended.
TEST(Renderer, DrawsProgramsInTurnOnOnePicture) {
  TempFolder folder;
  WriteBytes(folder / "first.txt", "p(1)\nc(255, 0, 0)\nf(100)\n");
  WriteBytes(folder / "second.txt", "p(1) ri(90) f(50)");
  const auto result = Render(folder, "-o out.bmp first.txt second.txt");
  ASSERT_EQ(result.status, 0) << result.errors;
  const std::string file = ReadBytes(folder / "out.bmp");
  // 54 + 700 * 2800 bytes. It is asserted before the pixel checks because they index into the
  // string unchecked.
  ASSERT_EQ(file.size(), 1960054u);
  EXPECT_EQ(PixelOfBmp(file, 350, 300), 0xFF0000u);  // red, stored blue-green-red
  EXPECT_EQ(PixelOfBmp(file, 349, 300), 0xFFFFFFu);
  EXPECT_EQ(PixelOfBmp(file, 375, 350), 0xFF0000u);  // the second program keeps the colour
  EXPECT_EQ(PixelOfBmp(file, 350, 250), 0xFFFFFFu);  // the end pixel of the first line
  EXPECT_FALSE(std::filesystem::exists(folder / "data.txt"));
}

// The limit of one move cuts the picture but not the command file, which still lists all three.
// The first f(10) covers y = 350 down to 340, so 345 is drawn; 335 would belong to the second and
// stays white.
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

// Status 1 stands for a file that cannot be opened or created, 2 for a command line that cannot be
// used.
TEST(Renderer, ErrorsInTheWindowsWordingAndExitStatus) {
  TempFolder folder;
  WriteBytes(folder / "s.txt", "f(1)");
  // An ordinary file where the path file/out.bmp needs a folder, so that creating the picture must
  // fail.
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
      {"-o out.bmp -x s.txt", 2, "turtle-render: unknown option -x\n"},
      {"-o out.bmp -m", 2, "turtle-render: option -m needs a value\n"},
  };
  for (const auto& c : cases) {
    const auto result = Render(folder, c.arguments);
    EXPECT_EQ(result.status, c.status) << c.arguments;
    // Only the start is compared, since a usage text may follow the message.
    EXPECT_EQ(result.errors.substr(0, c.message.size()), c.message) << c.arguments;
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "out.bmp"));
}

TEST(Renderer, CheckReportsAndSetsTheStatus) {
  TempFolder folder;
  WriteBytes(folder / "faulty.txt", "p(1)\nrt(90) f(10)\n");
  WriteBytes(folder / "clean.txt", "p(1) f(10)");
  // A check without findings prints nothing and ends with 0.
  auto result = Render(folder, "--check clean.txt");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(ReadBytes(folder / "stdout.txt"), "");
  result = Render(folder, "--check clean.txt faulty.txt missing.txt");
  EXPECT_EQ(result.status, 1);
  // The 30 characters end just after the quoted word, leaving the rest of the wording free. As
  // they open the report, clean.txt has added nothing before them.
  EXPECT_EQ(ReadBytes(folder / "stdout.txt").substr(0, 30), "faulty.txt:2:1: warning: 'rt' ");
  EXPECT_EQ(result.errors, "turtle-render: Cannot open file missing.txt\n");
  EXPECT_FALSE(std::filesystem::exists(folder / "data.txt"));
}

// Piped, each finding shows its source line with a caret under the word, and the source's count
// ends the report; colours only when asked for, and then also with NO_COLOR set.
TEST(Renderer, CheckShowsSourceLinesAndColoursOnlyWhenAsked) {
  TempFolder folder;
  // The tab counts as one column, which puts qq at column 2, yet the report shows it widened to 8
  // spaces.
  WriteBytes(folder / "faulty.txt", "p(1)\n\tqq(5) f(10)\n");
  EXPECT_EQ(Render(folder, "--check faulty.txt").status, 1);
  const std::string report = ReadBytes(folder / "stdout.txt");
  EXPECT_NE(report.find("faulty.txt:2:2: warning: "), std::string::npos) << report;
  // After each bar come one space and the 8 of the tab, so the caret line stays under the word; ^~
  // is as wide as qq.
  EXPECT_NE(report.find("\n    2 |         qq(5) f(10)\n      |         ^~\n"), std::string::npos)
      << report;
  // The search starts at size - 2 to pass over the newline that ends the report, and so finds the
  // start of its last line.
  EXPECT_EQ(report.substr(report.rfind('\n', report.size() - 2) + 1, 12), "faulty.txt: ");
  EXPECT_EQ(report.find('\33'), std::string::npos);

  const std::string colourPrefix = "\33[1mfaulty.txt:2:2:\33[m \33[1;35mwarning:\33[m ";
  Render(folder, "--check --color=always faulty.txt", "NO_COLOR=1 " TURTLE_RENDER);
  EXPECT_NE(ReadBytes(folder / "stdout.txt").find(colourPrefix), std::string::npos);
}

// A check waits for a pipe's writer as a draw does, and reads all it sends: only the run opens
// the pipe, so the writer is not ended by a reader that left.
TEST(Renderer, CheckReadsAPipeOnceItsWriterComes) {
  TempFolder folder;
  const std::string pipe = folder / "program";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // Opening a pipe for writing blocks until there is a reader, so it needs its own thread: done
  // here directly, it would stop the test before the renderer was started.
  std::thread writer([&pipe] {
    const int fd = ::open(pipe.c_str(), O_WRONLY);  // waits until the renderer reads
    if (fd < 0) return;
    const std::string program = "p(1) f(10) rt(90) f(10)";
    (void)::write(fd, program.data(), program.size());
    ::close(fd);
  });
  const auto result = Render(folder, "--check program");
  // The thread uses the pipe's path by reference, so it must end before this test's locals do.
  writer.join();
  EXPECT_EQ(result.status, 1) << result.errors;
  EXPECT_NE(ReadBytes(folder / "stdout.txt").find("program:1:12: warning: 'rt'"), std::string::npos)
      << ReadBytes(folder / "stdout.txt");
}

TEST(Renderer, CheckWritesOneJsonDocument) {
  TempFolder folder;
  WriteBytes(folder / "faulty.txt", "p(1)\n\tqq(5) f(10)\n");
  WriteBytes(folder / "clean.txt", "p(1) f(10) f(10)");
  const auto result =
      Render(folder, "--check --diagnostics-format=json faulty.txt missing.txt clean.txt");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.errors, "turtle-render: Cannot open file missing.txt\n");
  // parse throws if anything but one JSON document is on standard output, so stray text between or
  // after the sources fails the test.
  const auto document = nlohmann::json::parse(ReadBytes(folder / "stdout.txt"));
  EXPECT_EQ(document["version"], 2);
  EXPECT_EQ(document["language"], "en");
  const auto& sources = document["sources"];
  // Asserted because the indexes below are unchecked. The sources keep the command line's order,
  // and the missing one has its entry too.
  ASSERT_EQ(sources.size(), 3u);
  EXPECT_EQ(sources[0]["name"], "faulty.txt");
  const auto& first = sources[0]["findings"].at(0);
  EXPECT_EQ(first["line"], 2);
  EXPECT_EQ(first["column"], 2);
  // The end column is that of the word's last letter: qq takes columns 2 and 3.
  EXPECT_EQ(first["end_column"], 3);
  EXPECT_EQ(first["kind"], "unknown-word");
  EXPECT_EQ(sources[1]["error"], "Cannot open file missing.txt");
  EXPECT_EQ(sources[2]["forward_moves"], 2);
  EXPECT_EQ(sources[2]["stop"]["reason"], "end");
  EXPECT_TRUE(sources[2]["findings"].empty());
}

// The language is chosen as GNU gettext chooses it, also where the locale is not installed
// (a fresh Debian machine has only C.UTF-8); the window's error lines stay as they are.
TEST(Renderer, CheckSpeaksTheLanguageTheEnvironmentAsksFor) {
  TempFolder folder;
  WriteBytes(folder / "faulty.txt", "p(1) qq(5) f(10)");
  const std::string czech = "faulty.txt:1:6: warning: 'qq' není příkaz";
  const std::string english = "faulty.txt:1:6: warning: 'qq' is not a command";
  // LANGUAGE counts only where the locale is something other than C, so the first three stay
  // English although they name cs. With en_GB it overrides LANG; de:cs passes over German, which
  // has no texts, to Czech; LC_ALL outranks LC_MESSAGES.
  const std::pair<const char*, const std::string*> environments[] = {
      {"LANGUAGE=cs:en", &english},
      {"LC_ALL=C LANGUAGE=cs", &english},
      {"LANG=C.UTF-8 LANGUAGE=cs", &english},
      {"LANG=en_GB.UTF-8 LANGUAGE=cs:en", &czech},
      {"LANG=cs_CZ.UTF-8", &czech},
      {"LANG=de_DE.UTF-8 LANGUAGE=de:cs", &czech},
      {"LANG=de_DE.UTF-8", &english},
      {"LC_ALL=C.UTF-8 LC_MESSAGES=cs_CZ.UTF-8", &english},
      {"", &english},  // nothing set
  };
  for (const auto& [environment, expected] : environments) {
    // The LANG of whoever runs the tests is removed first, so that a case which doesn't set it
    // really runs without it.
    Render(folder, "--check faulty.txt missing.txt",
           std::string("env -u LANG ") + environment + " " + TURTLE_RENDER);
    const std::string report = ReadBytes(folder / "stdout.txt");
    EXPECT_EQ(report.substr(0, expected->size()), *expected) << environment << "\n" << report;
  }

  const auto usage = Render(folder, "--bogus", "LANG=cs_CZ.UTF-8 " TURTLE_RENDER);
  EXPECT_EQ(usage.status, 2);
  EXPECT_TRUE(usage.errors.starts_with("turtle-render: neznámá volba --bogus\nPoužití: "))
      << usage.errors;
  EXPECT_EQ(Render(folder, "--help", "LANG=cs_CZ.UTF-8 " TURTLE_RENDER).status, 0);
  EXPECT_TRUE(ReadBytes(folder / "stdout.txt").starts_with("Použití: turtle-render"));
  const auto check =
      Render(folder, "--check faulty.txt missing.txt", "LANG=cs_CZ.UTF-8 " TURTLE_RENDER);
  EXPECT_EQ(check.errors, "turtle-render: Cannot open file missing.txt\n");
  const std::string report = ReadBytes(folder / "stdout.txt");
  EXPECT_TRUE(report.ends_with("\nfaulty.txt: 1 nález\n")) << report;
}

TEST(Renderer, PictureOnStandardOutputAndByExtension) {
#if !defined(TURTLEDRAW_EXPORT)
  GTEST_SKIP() << "built without PNG, SVG and PDF";
#endif
  TempFolder folder;
  WriteBytes(folder / "s.txt", "p(2) f(100)");
  ASSERT_EQ(Render(folder, "-o - --format png s.txt").status, 0);
  const std::string png = ReadBytes(folder / "stdout.txt");
  // A PNG's first byte is 0x89; its name follows in bytes 1 to 3.
  EXPECT_EQ(png.substr(1, 3), "PNG");
  ASSERT_EQ(Render(folder, "-o picture.PNG s.txt").status, 0);
  // The same bytes as from --format png: the extension is matched in either case, and drawing
  // twice gives the same file.
  EXPECT_EQ(ReadBytes(folder / "picture.PNG"), png);
  ASSERT_EQ(Render(folder, "-o picture.svg s.txt").status, 0);
  EXPECT_NE(ReadBytes(folder / "picture.svg").find("<svg"), std::string::npos);
  const auto usage = Render(folder, "-o picture.jpg s.txt");
  EXPECT_EQ(usage.status, 2);
  EXPECT_NE(usage.errors.find("bmp, png, svg or pdf"), std::string::npos);
}

// Copied away from its picture module, the renderer still draws BMP, which never loads it, and
// says which module a PNG needs before it reads any source.
TEST(Renderer, PictureModuleIsLoadedOnlyForThePicturesItMakes) {
#if !defined(TURTLEDRAW_EXPORT)
  GTEST_SKIP() << "built without PNG, SVG and PDF";
#else
  TempFolder folder;
  WriteBytes(folder / "s.txt", "p(2) f(100)");
  std::filesystem::copy_file(TURTLE_RENDER_FILE, folder / "turtle-render");
  const auto run = [&](const std::string& arguments) {
    return Render(folder, arguments, "./turtle-render");
  };
  EXPECT_EQ(run("-o picture.bmp s.txt").status, 0);
  EXPECT_EQ(PixelOfBmp(ReadBytes(folder / "picture.bmp"), 350, 300), 0u);
  // missing.txt would give an error of its own if the sources were read first; the module's
  // message has to open the errors instead.
  const auto png = run("-o picture.png s.txt missing.txt");
  EXPECT_EQ(png.status, 1);
  EXPECT_EQ(
      png.errors.rfind("turtle-render: cannot load the picture module for PNG, SVG and PDF: ", 0),
      0u)
      << png.errors;
  EXPECT_NE(png.errors.find("turtledraw-pictures.so"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder / "picture.png"));
#endif
}

// A render that a signal ends removes its private command file and folder, and ends as the
// signal ends a program. The source is a pipe that never ends, so the run is mid-way.
TEST(Renderer, SignalRemovesTheTemporaryFiles) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "tmp");
  const std::string pipe = folder / "endless";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // Puts the renderer's private folder inside this test's own, where it can be found and its
  // removal seen.
  const std::string tmpdir = "TMPDIR=" + folder / "tmp";
  // The renderer's command: its path, after the emulator's words where there is one.
  std::vector<std::string> words;
  // The program is spawned directly, as its process id is needed for the signal, so the command is
  // split here at white space; quotes have no meaning.
  std::istringstream command(TURTLE_RENDER);
  for (std::string word; command >> word;) words.push_back(word);
  for (const std::string& word : {std::string("-o"), folder / "out.bmp", pipe}) {
    words.push_back(word);
  }
  // The pointers lead into the strings of words, which must not change from here until the spawn.
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const std::string path = "PATH=" + std::string(std::getenv("PATH") ? std::getenv("PATH") : "");
  // This replaces the whole environment: the child gets these two variables and nothing else.
  char* envp[] = {const_cast<char*>(tmpdir.c_str()), const_cast<char*>(path.c_str()), nullptr};
  pid_t child = 0;
  ASSERT_EQ(::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), envp), 0);
  // Kept open until the child has ended: closing it earlier would end the source and let the
  // render finish by itself.
  const int writer = ::open(pipe.c_str(), O_WRONLY);  // waits until the renderer reads
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::write(writer, "p(1) f(10)", 10), 10);
  // The private folder's name isn't known here, so each entry of tmp is searched.
  auto commandFileExists = [&] {
    for (const auto& entry : std::filesystem::directory_iterator(folder / "tmp")) {
      if (std::filesystem::exists(entry.path() / "data.txt")) return true;
    }
    return false;
  };
  // Waits up to 500 * 10 ms = 5 s. A signal sent before the command file exists would leave
  // nothing to remove and prove nothing.
  for (int tries = 0; tries < 500 && !commandFileExists(); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(commandFileExists());
  ::kill(child, SIGTERM);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(writer);
  // True only if the signal itself ended the process; an exit with some status after the clean-up
  // would not do.
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
  // The empty braces make the end iterator, so a distance of 0 means that tmp is empty: the folder
  // is gone as well as the file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "tmp"), {}), 0);
  EXPECT_FALSE(std::filesystem::exists(folder / "out.bmp"));
}

}  // namespace
