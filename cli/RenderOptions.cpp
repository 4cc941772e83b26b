/*
 * Turns the command line into a RenderOptions whose options go together, or throws EUsageError
 * with a message for the user. ParseRenderOptions first lets getopt_long collect the values, each
 * checked on its own by a small helper, and then tests the combinations. The order of those tests
 * matters: it decides which message a user with several mistakes sees, and the early returns spare
 * some modes the rules for pictures further down. Parsing goes through getopt's global variables,
 * so two calls must not run at the same time.
 */
#include "RenderOptions.h"

#include <getopt.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "ClassResultsOptions.h"
#include "IntegerText.h"
#include "Language.h"
#include "LessonOptions.h"
#include "PictureComparison.h"
#include "Task.h"
#include "WorksheetOptions.h"

// The base is built before the member, so Format still reads the text whole before it is moved
// away. Keeping the Message beside the formatted text lets it be formatted again for another
// language.
EUsageError::EUsageError(::Message text) : Exception(Format(text, {})), text_(std::move(text)) {}

namespace {

std::string Lower(std::string text) {
  // The parameter is unsigned char because tolower is undefined for a negative char, which a byte
  // of a UTF-8 letter can be.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Returns nothing for an unknown name instead of throwing, since --format and a file's extension
// each word the error their own way.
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
  // Folders are cut off first, so a dot in "out.v2/picture" is not taken for an extension. Without
  // a '/' rfind gives npos, and npos + 1 wraps round to 0, which keeps the whole name.
  const std::string name = output.substr(output.rfind('/') + 1);
  const auto dot = name.rfind('.');
  // A dot in first place starts a hidden file's name, not an extension, so ".png" means BMP.
  // "a.b.PNG" is a PNG, by its last dot, and "picture." is refused for its empty extension.
  if (dot == std::string::npos || dot == 0) return PictureFormat::Bmp;
  const std::string extension = name.substr(dot + 1);
  if (const auto format = FormatNamed(extension)) return *format;
  throw EUsageError(Msg("cannot tell the picture's format from .{extension} (the formats are "
                        "bmp, png, svg or pdf; name one with --format)")
                        .With("extension", extension));
}

// Compared exactly, unlike the picture formats: "Auto" is refused.
ColourWhen ColourNamed(const std::string& name) {
  if (name == "auto") return ColourWhen::Auto;
  if (name == "always") return ColourWhen::Always;
  if (name == "never") return ColourWhen::Never;
  throw EUsageError(Msg("unknown --color {value} (auto, always or never)").With("value", name));
}

ClassOrder OrderNamed(const std::string& name) {
  if (name == "help") return ClassOrder::Help;
  if (name == "name") return ClassOrder::Name;
  throw EUsageError(Msg("unknown --order {value} (help or name)").With("value", name));
}

// A grade: a number of 0 or more, with a decimal point or comma.
double PointsNamed(std::string text) {
  // Lets a grade be written the Czech way: "2,5" is read as 2.5.
  std::replace(text.begin(), text.end(), ',', '.');
  char* end = nullptr;
  const double points = std::strtod(text.c_str(), &end);
  // The empty text needs its own test because strtod leaves end at the terminator for it too.
  // strtod also accepts "inf" and "nan", which isfinite turns away.
  if (text.empty() || *end != '\0' || !std::isfinite(points) || points < 0) {
    throw EUsageError(Msg("--points needs a number of 0 or more: {value}").With("value", text));
  }
  return points;
}

DiagnosticsFormat DiagnosticsFormatNamed(const std::string& name) {
  if (name == "text") return DiagnosticsFormat::Text;
  if (name == "json") return DiagnosticsFormat::Json;
  throw EUsageError(Msg("unknown --diagnostics-format {value} (text or json)").With("value", name));
}

// A count of pixels from 0 to highest.
int PixelsNamed(const char* option, const char* text, int highest) {
  const auto value = TextToInt32(text);
  // Both ends are allowed: with highest 10, "0" and "10" pass and "11" is refused, as is text that
  // gives no 32-bit number.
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
  // An optopt below 256 is a short option's letter. It is used before the word because inside a
  // cluster such as -qh optind has not yet moved past the word, so argv[optind - 1] would be the
  // one before it. Otherwise the word is cut at '=', so "--colr=never" is named as "--colr".
  if (optopt != 0 && optopt < 256) return std::string("-") + static_cast<char>(optopt);
  return word.substr(0, word.find('='));
}

// Codes for options without a short letter. They start at 256 so that none can equal a character
// getopt_long returns, such as 'o', ':' or '?'; OptionName relies on this too.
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
  kId,
  kHintCzech,
  kHintEnglish,
  kSolution,
  kSolutionAfter,
  kMakeLesson,
  kIntroductionCzech,
  kIntroductionEnglish,
  kMakeScorm,
  kPage,
  kResults,
  kOrder,
  kFeedback,
  kMoodleWorksheet,
  kMoodleGrades,
  kMoodleColumns,
  kPoints,
  kWorksheet,
  kWithSolutions,
};

// Options with a short letter return that letter, so both spellings reach the same case below.
// getopt_long also accepts a long name shortened as far as it stays unambiguous, so a new name
// here can make a short form that worked ambiguous. The entry of zeros at the end is what stops
// its search and must stay last.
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
    {"id", required_argument, nullptr, kId},
    {"hint-cs", required_argument, nullptr, kHintCzech},
    {"hint-en", required_argument, nullptr, kHintEnglish},
    {"solution", no_argument, nullptr, kSolution},
    {"solution-after", required_argument, nullptr, kSolutionAfter},
    {"make-lesson", no_argument, nullptr, kMakeLesson},
    {"intro-cs", required_argument, nullptr, kIntroductionCzech},
    {"intro-en", required_argument, nullptr, kIntroductionEnglish},
    {"make-scorm", no_argument, nullptr, kMakeScorm},
    {"page", required_argument, nullptr, kPage},
    {"results", required_argument, nullptr, kResults},
    {"order", required_argument, nullptr, kOrder},
    {"feedback", required_argument, nullptr, kFeedback},
    {"moodle-worksheet", required_argument, nullptr, kMoodleWorksheet},
    {"moodle-grades", required_argument, nullptr, kMoodleGrades},
    {"moodle-columns", required_argument, nullptr, kMoodleColumns},
    {"points", required_argument, nullptr, kPoints},
    {"worksheet", no_argument, nullptr, kWorksheet},
    {"with-solutions", no_argument, nullptr, kWithSolutions},
    {"help", no_argument, nullptr, 'h'},
    {nullptr, 0, nullptr, 0},
};

}  // namespace

// noColor counts only under Auto, and only when it is not empty: a terminal with noColor "1" gets
// no colours, while Always gives them even then and away from a terminal.
bool ColoursWanted(ColourWhen when, bool terminal, const char* noColor) {
  if (when != ColourWhen::Auto) return when == ColourWhen::Always;
  return terminal && !(noColor && *noColor);
}

TSizeLimit CommandFileLimitFor(const std::string& source) {
  return {kCommandFileCap, source + ": the program is too long (its command file passes 1 GiB)"};
}

// The arguments come without the program's name, but getopt_long begins at index 1, so a name is
// put in front.
RenderOptions ParseRenderOptions(const std::vector<std::string>& arguments) {
  std::vector<std::string> words = {"turtle-render"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // argv points into the strings of words, so words must not change from here on. The pointers
  // themselves are reordered by getopt_long as it moves the sources to the end.
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  RenderOptions options;
  // The format and the order are kept as optionals until the checks, which need to tell an option
  // that was not given from one that names the default.
  std::optional<PictureFormat> format;
  std::optional<ClassOrder> order;
  // With glibc 0, rather than 1, also makes getopt forget where it was inside a cluster of short
  // options, which a call that threw midway may have left behind.
  optind = 0;  // start afresh, also when called more than once
  opterr = 0;  // the messages are ours
  const int argc = static_cast<int>(words.size());
  // The ':' that opens the short options makes a missing value come back as ':' instead of '?', so
  // it gets a message of its own.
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
        // The value is optional and counts only when joined with '=': --color alone leaves optarg
        // null and means always, and in "--color never" the second word is taken as a source.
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
      case kId:
        options.Id = optarg;
        break;
      case kHintCzech:
        // Hints add up in the order given, while for options with a single value the last one
        // given wins.
        options.HintsCzech.push_back(optarg);
        break;
      case kHintEnglish:
        options.HintsEnglish.push_back(optarg);
        break;
      case kSolution:
        options.Solution = true;
        break;
      case kSolutionAfter:
        options.SolutionAfter = PixelsNamed("--solution-after", optarg, kLatestSolution);
        break;
      case kMakeLesson:
        options.MakeLesson = true;
        break;
      case kIntroductionCzech:
        options.IntroductionCzech = optarg;
        break;
      case kIntroductionEnglish:
        options.IntroductionEnglish = optarg;
        break;
      case kMakeScorm:
        options.MakeScorm = true;
        break;
      case kPage:
        options.PageFolder = optarg;
        break;
      case kResults:
        options.Results = optarg;
        break;
      case kOrder:
        order = OrderNamed(optarg);
        break;
      case kFeedback:
        options.Feedback = optarg;
        break;
      case kMoodleWorksheet:
        options.MoodleWorksheet = optarg;
        break;
      case kMoodleGrades:
        options.MoodleGrades = optarg;
        break;
      case kMoodleColumns:
        options.MoodleColumns = WorksheetColumnsNamed(optarg);
        if (!options.MoodleColumns) {
          throw EUsageError(Msg("--moodle-columns needs the headers of four columns, separated "
                                "by commas (IDENTIFIER,GRADE,MODIFIED,COMMENTS): {value}")
                                .With("value", optarg));
        }
        break;
      case kPoints:
        options.Points = PointsNamed(optarg);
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

  // Comes before every check of combinations, so --help works without a source and beside options
  // that do not go together. A bad value has already thrown in the loop.
  if (options.Help) return options;
  // Tested ahead of the general case below, which would ask for a source file instead of a task or
  // lesson.
  if (options.Worksheet && options.Sources.empty()) {
    throw EUsageError(Msg("--worksheet needs the task or lesson files to print (TASK...)"));
  }
  if (options.Sources.empty()) {
    throw EUsageError(options.MakeLesson  ? Msg("no task file given")
                      : options.MakeScorm ? Msg("no lesson file given")
                                          : Msg("no source file given"));
  }
  if (options.Check && (options.Trace || !options.Output.empty())) {
    throw EUsageError(Msg("--check draws no picture: it goes with neither -o nor --trace"));
  }
  const bool comparing = !options.CompareTarget.empty();
  // Adds the modes up as 0 or 1: --trace with --compare makes 2 and is refused, while 0 is a plain
  // drawing. --check with --trace also breaks this rule but has met the message above first.
  if (int(options.Check) + int(options.Trace) + int(comparing) + int(options.MakeTask) > 1) {
    throw EUsageError(Msg("--check, --trace, --compare and --make-task each go alone"));
  }
  // Only json is refused without one of the two modes; text passes everywhere.
  if (options.Diagnostics == DiagnosticsFormat::Json && !options.Check && !comparing) {
    throw EUsageError(Msg("--diagnostics-format goes with --check or --compare"));
  }
  if (!options.Report.empty() && !comparing) {
    throw EUsageError(Msg("--report goes with --compare"));
  }
  // Gets order as an optional because nothing after this call looks at it: whether --order was
  // given can be seen only here.
  CheckClassResults(options, order, comparing);
  if (comparing && options.Output == "-") {
    throw EUsageError(Msg(
        "--compare writes its verdicts to standard output, so the picture cannot go there too"));
  }
  // One name can hold one picture. Without -o a comparison may take several sources.
  if (comparing && !options.Output.empty() && options.Sources.size() != 1) {
    throw EUsageError(Msg("with --compare, -o saves the difference of one source only"));
  }
  CheckWorksheetOptions(options, format);
  CheckLessonOptions(options);
  // A lesson or a SCORM package leaves before the test that ties titles to --make-task, so titles
  // are not refused here, and before the rules about pictures, so Format is left as it was.
  if (options.MakeLesson || options.MakeScorm) return options;
  const bool texts = !options.TitleCzech.empty() || !options.TitleEnglish.empty() ||
                     !options.InstructionCzech.empty() || !options.InstructionEnglish.empty();
  // Stands before the worksheet's return, so a worksheet with a title or --colour-counts is held
  // to this rule as well.
  if ((texts || options.ColourCounts) && !options.MakeTask) {
    throw EUsageError(Msg("titles, instructions and --colour-counts go with --make-task"));
  }
  if (options.Worksheet) return options;
  if (options.MakeTask) {
    // A task has to be saved under a name: both a missing -o and "-" for standard output are
    // refused.
    if (options.Output.empty() || options.Output == "-") {
      throw EUsageError(Msg("--make-task needs the task file's name (-o TASK)"));
    }
    return options;
  }
  if (options.Trace && options.Output == "-") {
    throw EUsageError(Msg("--trace writes to standard output, so the picture cannot go there too"));
  }
  // What remains here is a plain drawing, whose only result is the picture. The other three modes
  // have something to tell without one, so for them -o may be left out.
  if (!options.Check && !options.Trace && !comparing && options.Output.empty()) {
    throw EUsageError(Msg("no picture named (-o PICTURE)"));
  }
  // Must come before the format is worked out below: "-" has no dot, so FormatOfName would quietly
  // settle on BMP.
  if (options.Output == "-" && !format) {
    throw EUsageError(Msg("a picture on standard output needs --format (bmp, png, svg or pdf)"));
  }
  // A given --format wins over the extension: "-o a.png --format svg" writes an SVG into a.png.
  // With no output the extension is never looked at, so it cannot cause an error.
  if (!options.Output.empty()) options.Format = format ? *format : FormatOfName(options.Output);
  // Tested only once Format is settled, so it catches an SVG or PDF asked for by --format and one
  // asked for by a name such as "diff.pdf" alike.
  if (comparing && (options.Format == PictureFormat::Svg || options.Format == PictureFormat::Pdf)) {
    throw EUsageError(Msg("the difference is a picture of pixels: save it as bmp or png"));
  }
  return options;
}
