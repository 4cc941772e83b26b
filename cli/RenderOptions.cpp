#include "RenderOptions.h"

#include <getopt.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "IntegerText.h"
#include "Language.h"
#include "PictureComparison.h"

Message RenderUsage() {
  // TRANSLATORS: the options, their values in capitals and the examples stay as they are; keep
  // the lines within 80 columns.
  return Msg(
      "Usage: turtle-render [OPTION]... -o PICTURE SOURCE...\n"
      "       turtle-render --check [-m N] [--color[=WHEN]] [--diagnostics-format=FORMAT]\n"
      "                     SOURCE...\n"
      "       turtle-render --trace [-m N] [-o PICTURE] SOURCE...\n"
      "       turtle-render --compare TARGET [--diagnostics-format=FORMAT] [-o PICTURE]\n"
      "                     [--report PAGE] SOURCE...\n"
      "       turtle-render --make-task [OPTION]... -o TASK SOURCE...\n"
      "       turtle-render --worksheet [--with-solutions] -o SHEET.pdf TASK...\n"
      "\n"
      "Draws each turtle program SOURCE in turn on one 700 x 700 picture, as consecutive presses\n"
      "of \"Vykreslit\" in the window would (pen width and colour carry over from one program to\n"
      "the next), and saves the picture.\n"
      "\n"
      "  -o, --output PICTURE        where to save the picture (replaced if it exists); its\n"
      "                              extension picks the format: .bmp (also with none), .png,\n"
      "                              .svg or .pdf; \"-\" writes to standard output, with\n"
      "                              --format to say which\n"
      "      --format FORMAT         bmp, png, svg or pdf, whatever the extension\n"
      "  -m, --move-limit N          forward moves allowed per program (default 1000000);\n"
      "                              0 or less draws nothing\n"
      "      --check                 draw nothing; report what the programs do that their\n"
      "                              writer probably did not mean: each finding as\n"
      "                              FILE:LINE:COLUMN: warning: ... (the column in bytes),\n"
      "                              then its source line with ^~~~ under it and what to write\n"
      "                              instead where that is known; then each source's count.\n"
      "                              At most 1000 findings of a source are shown\n"
      "      --color[=WHEN]          colour the report: auto (on a terminal, unless NO_COLOR\n"
      "                              is set and not empty), always (also with no WHEN) or\n"
      "                              never\n"
      "      --diagnostics-format=FORMAT  text (the default) or json: one JSON document for\n"
      "                              the whole run, laid out as turtle-render(1) describes\n"
      "      --trace                 write a line for every word the run reads: where it\n"
      "                              stands, the command and its numbers, and then the turtle's\n"
      "                              position, heading, pen and colour, separated by tabs; and\n"
      "                              a last line per program, FILE<TAB>stop<TAB>REASON, REASON\n"
      "                              being end, move-limit N or paren-count N\n"
      "      --compare TARGET        draw each source alone, from white with the pen as Clear\n"
      "                              leaves it, and say whether its picture matches TARGET,\n"
      "                              a task file or a 700 x 700 BMP or PNG picture, and what\n"
      "                              is wrong with a picture that does not; with one source,\n"
      "                              -o saves the picture with what is missing in blue and\n"
      "                              what is extra in orange\n"
      "      --report PAGE           with --compare: write one HTML page for the whole class,\n"
      "                              those who need help first\n"
      "      --make-task             write the picture of the sources, drawn as for -o, as a\n"
      "                              task file to -o TASK, with the move limit of -m\n"
      "      --title-cs TEXT, --title-en TEXT  the task's title in Czech and in English\n"
      "      --instruction-cs TEXT, --instruction-en TEXT  what the pupil is to draw\n"
      "      --tolerance N           how far apart ink may lie and still match (default 2)\n"
      "      --allowance N           how many pixels may be missing, and how many extra\n"
      "                              (default 5)\n"
      "      --colour-counts         the task compares each colour on its own too\n"
      "      --worksheet             print the tasks on A4 pages to -o SHEET.pdf: each one's\n"
      "                              title, instruction, target (700 px printed 7 cm wide,\n"
      "                              in a grid) and lines to write the program on\n"
      "      --with-solutions        with --worksheet: the teacher's copy, each task's\n"
      "                              solution on its lines where the task file holds one\n"
      "      --keep-command-file PATH  write the normalized command file to PATH and keep it\n"
      "                              (default: a private temporary file, removed afterwards)\n"
      "  -h, --help                  show this help\n"
      "\n"
      "A program whose command file would pass 1 GiB is refused.\n"
      "\n"
      "Examples:\n"
      "  turtle-render -o star.png examples/star.txt\n"
      "  turtle-render --check examples/*.txt\n"
      "  turtle-render --check --diagnostics-format=json prog.txt\n"
      "  turtle-render --trace -m 10 examples/soubor.txt\n"
      "\n"
      "Exit status: 0 on success, 1 when a program or the picture cannot be read or written (and,\n"
      "with --check, when anything is reported; with --compare, when a picture does not match),\n"
      "2 on a usage error (and with --compare, a target that cannot be read).\n");
}

EUsageError::EUsageError(::Message text) : Exception(Format(text, {})), text_(std::move(text)) {}

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::optional<PictureFormat> FormatNamed(const std::string& name) {
  const std::string lower = Lower(name);
  if (lower == "bmp") return PictureFormat::Bmp;
  if (lower == "png") return PictureFormat::Png;
  if (lower == "svg") return PictureFormat::Svg;
  if (lower == "pdf") return PictureFormat::Pdf;
  return std::nullopt;
}

// The format a picture's name asks for: by its extension, in any case; none means BMP.
PictureFormat FormatOfName(const std::string& output) {
  const std::string name = output.substr(output.rfind('/') + 1);
  const auto dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0) return PictureFormat::Bmp;
  const std::string extension = name.substr(dot + 1);
  if (const auto format = FormatNamed(extension)) return *format;
  throw EUsageError(Msg("cannot tell the picture's format from .{extension} (the formats are "
                        "bmp, png, svg or pdf; name one with --format)")
                        .With("extension", extension));
}

ColourWhen ColourNamed(const std::string& name) {
  if (name == "auto") return ColourWhen::Auto;
  if (name == "always") return ColourWhen::Always;
  if (name == "never") return ColourWhen::Never;
  throw EUsageError(Msg("unknown --color {value} (auto, always or never)").With("value", name));
}

DiagnosticsFormat DiagnosticsFormatNamed(const std::string& name) {
  if (name == "text") return DiagnosticsFormat::Text;
  if (name == "json") return DiagnosticsFormat::Json;
  throw EUsageError(Msg("unknown --diagnostics-format {value} (text or json)").With("value", name));
}

// A count of pixels from 0 to highest.
int PixelsNamed(const char* option, const char* text, int highest) {
  const auto value = TextToInt32(text);
  if (!value || *value < 0 || *value > highest) {
    throw EUsageError(Msg("{option} needs a whole number from 0 to {highest}: {value}")
                          .With("option", option)
                          .With("highest", highest)
                          .With("value", text));
  }
  return *value;
}

// The option getopt_long stopped at, as the user wrote it: a short one on its own.
std::string OptionName(const std::string& word) {
  if (optopt != 0 && optopt < 256) return std::string("-") + static_cast<char>(optopt);
  return word.substr(0, word.find('='));
}

enum LongOnly {
  kFormat = 256,
  kCheck,
  kColour,
  kDiagnosticsFormat,
  kTrace,
  kKeepCommandFile,
  kCompare,
  kReport,
  kMakeTask,
  kTitleCzech,
  kTitleEnglish,
  kInstructionCzech,
  kInstructionEnglish,
  kTolerance,
  kAllowance,
  kColourCounts,
  kWorksheet,
  kWithSolutions,
};

const option kOptions[] = {
    {"output", required_argument, nullptr, 'o'},
    {"move-limit", required_argument, nullptr, 'm'},
    {"format", required_argument, nullptr, kFormat},
    {"check", no_argument, nullptr, kCheck},
    {"color", optional_argument, nullptr, kColour},
    {"diagnostics-format", required_argument, nullptr, kDiagnosticsFormat},
    {"trace", no_argument, nullptr, kTrace},
    {"keep-command-file", required_argument, nullptr, kKeepCommandFile},
    {"compare", required_argument, nullptr, kCompare},
    {"report", required_argument, nullptr, kReport},
    {"make-task", no_argument, nullptr, kMakeTask},
    {"title-cs", required_argument, nullptr, kTitleCzech},
    {"title-en", required_argument, nullptr, kTitleEnglish},
    {"instruction-cs", required_argument, nullptr, kInstructionCzech},
    {"instruction-en", required_argument, nullptr, kInstructionEnglish},
    {"tolerance", required_argument, nullptr, kTolerance},
    {"allowance", required_argument, nullptr, kAllowance},
    {"colour-counts", no_argument, nullptr, kColourCounts},
    {"worksheet", no_argument, nullptr, kWorksheet},
    {"with-solutions", no_argument, nullptr, kWithSolutions},
    {"help", no_argument, nullptr, 'h'},
    {nullptr, 0, nullptr, 0},
};

// --worksheet goes alone and writes a PDF, to a file or to standard output.
RenderOptions WorksheetChecked(RenderOptions options, std::optional<PictureFormat> format) {
  if (options.Check || options.Trace || !options.CompareTarget.empty() || options.MakeTask) {
    throw EUsageError(
        Msg("--worksheet goes with none of --check, --trace, --compare and "
            "--make-task"));
  }
  if (options.Output.empty()) {
    throw EUsageError(Msg("--worksheet needs the sheet's name (-o SHEET.pdf)"));
  }
  const std::string name = options.Output.substr(options.Output.rfind('/') + 1);
  const bool pdfName = name.size() > 4 && Lower(name.substr(name.size() - 4)) == ".pdf";
  if ((format && *format != PictureFormat::Pdf) || (options.Output != "-" && !pdfName)) {
    throw EUsageError(Msg("a worksheet is a PDF: name it SHEET.pdf"));
  }
  options.Format = PictureFormat::Pdf;
  return options;
}

}  // namespace

bool ColoursWanted(ColourWhen when, bool terminal, const char* noColor) {
  if (when != ColourWhen::Auto) return when == ColourWhen::Always;
  return terminal && !(noColor && *noColor);
}

TSizeLimit CommandFileLimitFor(const std::string& source) {
  return {kCommandFileCap, source + ": the program is too long (its command file passes 1 GiB)"};
}

RenderOptions ParseRenderOptions(const std::vector<std::string>& arguments) {
  std::vector<std::string> words = {"turtle-render"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  RenderOptions options;
  std::optional<PictureFormat> format;
  optind = 0;  // start afresh, also when called more than once
  opterr = 0;  // the messages are ours
  const int argc = static_cast<int>(words.size());
  for (int option; (option = getopt_long(argc, argv.data(), ":o:m:h", kOptions, nullptr)) != -1;) {
    switch (option) {
      case 'o':
        options.Output = optarg;
        break;
      case 'm': {
        const auto limit = TextToInt32(optarg);
        if (!limit) {
          throw EUsageError(
              Msg("move limit is not a 32-bit integer: {value}").With("value", optarg));
        }
        options.MoveLimit = *limit;
        break;
      }
      case kFormat:
        format = FormatNamed(optarg);
        if (!format) {
          throw EUsageError(
              Msg("unknown format {value} (bmp, png, svg or pdf)").With("value", optarg));
        }
        break;
      case kCheck:
        options.Check = true;
        break;
      case kColour:
        options.Colour = ColourNamed(optarg ? optarg : "always");
        break;
      case kDiagnosticsFormat:
        options.Diagnostics = DiagnosticsFormatNamed(optarg);
        break;
      case kTrace:
        options.Trace = true;
        break;
      case kKeepCommandFile:
        options.KeepCommandFile = optarg;
        break;
      case kCompare:
        options.CompareTarget = optarg;
        break;
      case kReport:
        options.Report = optarg;
        break;
      case kMakeTask:
        options.MakeTask = true;
        break;
      case kTitleCzech:
        options.TitleCzech = optarg;
        break;
      case kTitleEnglish:
        options.TitleEnglish = optarg;
        break;
      case kInstructionCzech:
        options.InstructionCzech = optarg;
        break;
      case kInstructionEnglish:
        options.InstructionEnglish = optarg;
        break;
      case kTolerance:
        options.Tolerance = PixelsNamed("--tolerance", optarg, kLargestTolerance);
        break;
      case kAllowance:
        options.Allowance = PixelsNamed("--allowance", optarg, kLargestAllowance);
        break;
      case kColourCounts:
        options.ColourCounts = true;
        break;
      case kWorksheet:
        options.Worksheet = true;
        break;
      case kWithSolutions:
        options.WithSolutions = true;
        break;
      case 'h':
        options.Help = true;
        break;
      case ':':
        throw EUsageError(
            Msg("option {option} needs a value").With("option", OptionName(argv[optind - 1])));
      default:
        throw EUsageError(
            Msg("unknown option {option}").With("option", OptionName(argv[optind - 1])));
    }
  }
  // getopt_long has moved the sources behind the options.
  options.Sources.assign(argv.begin() + optind, argv.end() - 1);

  if (options.Help) return options;
  if (options.Worksheet && options.Sources.empty()) {
    throw EUsageError(Msg("--worksheet needs the task files to print (TASK...)"));
  }
  if (options.Sources.empty()) throw EUsageError(Msg("no source file given"));
  if (options.Check && (options.Trace || !options.Output.empty())) {
    throw EUsageError(Msg("--check draws no picture: it goes with neither -o nor --trace"));
  }
  const bool comparing = !options.CompareTarget.empty();
  if (int(options.Check) + int(options.Trace) + int(comparing) + int(options.MakeTask) > 1) {
    throw EUsageError(Msg("--check, --trace, --compare and --make-task each go alone"));
  }
  if (options.Diagnostics == DiagnosticsFormat::Json && !options.Check && !comparing) {
    throw EUsageError(Msg("--diagnostics-format goes with --check or --compare"));
  }
  if (!options.Report.empty() && !comparing) {
    throw EUsageError(Msg("--report goes with --compare"));
  }
  if (comparing && options.Output == "-") {
    throw EUsageError(Msg(
        "--compare writes its verdicts to standard output, so the picture cannot go there too"));
  }
  if (comparing && !options.Output.empty() && options.Sources.size() != 1) {
    throw EUsageError(Msg("with --compare, -o saves the difference of one source only"));
  }
  const bool texts = !options.TitleCzech.empty() || !options.TitleEnglish.empty() ||
                     !options.InstructionCzech.empty() || !options.InstructionEnglish.empty();
  if ((texts || options.ColourCounts) && !options.MakeTask) {
    throw EUsageError(Msg("titles, instructions and --colour-counts go with --make-task"));
  }
  if (options.WithSolutions && !options.Worksheet) {
    throw EUsageError(Msg("--with-solutions goes with --worksheet"));
  }
  if (options.Worksheet) return WorksheetChecked(std::move(options), format);
  if (options.MakeTask) {
    if (options.Output.empty() || options.Output == "-") {
      throw EUsageError(Msg("--make-task needs the task file's name (-o TASK)"));
    }
    return options;
  }
  if (options.Trace && options.Output == "-") {
    throw EUsageError(Msg("--trace writes to standard output, so the picture cannot go there too"));
  }
  if (!options.Check && !options.Trace && !comparing && options.Output.empty()) {
    throw EUsageError(Msg("no picture named (-o PICTURE)"));
  }
  if (options.Output == "-" && !format) {
    throw EUsageError(Msg("a picture on standard output needs --format (bmp, png, svg or pdf)"));
  }
  if (!options.Output.empty()) options.Format = format ? *format : FormatOfName(options.Output);
  if (comparing && (options.Format == PictureFormat::Svg || options.Format == PictureFormat::Pdf)) {
    throw EUsageError(Msg("the difference is a picture of pixels: save it as bmp or png"));
  }
  return options;
}
