// turtle-render: draws turtle programs without a window and saves the picture as BMP.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "BmpFile.h"
#include "CommandFile.h"
#include "Exception.h"
#include "RenderOptions.h"
#include "RendererHost.h"
#include "TurtleRun.h"

namespace {

// A private folder for the command file, so that rendering leaves nothing in the user's folder.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/turtle-render-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) throw EFCreateError(pattern);
    path_ = name.data();
  }
  ~TemporaryFolder() {
    ::unlink(CommandFile().c_str());
    ::rmdir(path_.c_str());
  }
  std::string CommandFile() const { return path_ + "/" + kCommandFileName; }

 private:
  std::string path_;
};

int Render(const RenderOptions& options) {
  RendererHost host(options.MoveLimit, ::isatty(STDERR_FILENO) ? stderr : nullptr);
  std::optional<TemporaryFolder> folder;
  std::string commandFile = options.KeepCommandFile;
  if (commandFile.empty()) commandFile = folder.emplace().CommandFile();
  for (const std::string& source : options.Sources) {
    RunTurtleProgram({source, commandFile, DefaultWriteFunction(), CommandFileLimitFor(source)},
                     host, nullptr);
  }
  SaveBitmapToFile(host.Bitmap(), options.Output);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  RenderOptions options;
  try {
    options = ParseRenderOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const EUsageError& error) {
    std::fprintf(stderr, "turtle-render: %s\n%s", error.Message().c_str(), kRenderUsage);
    return 2;
  }
  if (options.Help) {
    std::fputs(kRenderUsage, stdout);
    return 0;
  }
  try {
    return Render(options);
  } catch (const Exception& error) {
    std::fprintf(stderr, "turtle-render: %s\n", error.Message().c_str());
    return 1;
  }
}
