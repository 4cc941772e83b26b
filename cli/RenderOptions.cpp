#include "RenderOptions.h"

#include "IntegerText.h"

const char* const kRenderUsage =
    "Usage: turtle-render [-m N | --move-limit N] [--keep-command-file PATH] -o OUT.bmp "
    "SOURCE...\n"
    "\n"
    "Draws each turtle program SOURCE in turn on one 700 x 700 picture, as consecutive presses\n"
    "of \"Vykreslit\" in the window would (pen width and colour carry over from one program to\n"
    "the next), and saves the picture as a 32-bit BMP file.\n"
    "\n"
    "  -o, --output OUT.bmp        where to save the picture (replaced if it exists)\n"
    "  -m, --move-limit N          forward moves allowed per program (default 1000000);\n"
    "                              0 or less draws nothing\n"
    "      --keep-command-file PATH  write the normalized command file to PATH and keep it\n"
    "                              (default: a private temporary file, removed afterwards)\n"
    "  -h, --help                  show this help\n"
    "\n"
    "A program whose command file would pass 1 GiB is refused.\n"
    "\n"
    "Exit status: 0 on success, 1 when a program or the picture cannot be read or written,\n"
    "2 on a usage error.\n";

TSizeLimit CommandFileLimitFor(const std::string& source) {
  return {kCommandFileCap, source + ": the program is too long (its command file passes 1 GiB)"};
}

RenderOptions ParseRenderOptions(const std::vector<std::string>& arguments) {
  RenderOptions options;
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    const std::string& argument = arguments[at];
    auto value = [&]() -> const std::string& {
      if (at + 1 >= arguments.size()) throw EUsageError("option " + argument + " needs a value");
      return arguments[++at];
    };
    if (argument == "-h" || argument == "--help") {
      options.Help = true;
    } else if (argument == "-o" || argument == "--output") {
      options.Output = value();
    } else if (argument == "-m" || argument == "--move-limit") {
      const std::string& text = value();
      const auto limit = TextToInt32(text);
      if (!limit) throw EUsageError("move limit is not a 32-bit integer: " + text);
      options.MoveLimit = *limit;
    } else if (argument == "--keep-command-file") {
      options.KeepCommandFile = value();
    } else if (argument == "--") {
      options.Sources.insert(options.Sources.end(), arguments.begin() + at + 1, arguments.end());
      break;
    } else if (argument.size() > 1 && argument[0] == '-') {
      throw EUsageError("unknown option " + argument);
    } else {
      options.Sources.push_back(argument);
    }
  }
  if (options.Help) return options;
  if (options.Output.empty()) throw EUsageError("no output file given (-o OUT.bmp)");
  if (options.Sources.empty()) throw EUsageError("no source file given");
  return options;
}
