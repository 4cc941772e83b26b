// The renderer's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Exception.h"
#include "GradingWorksheet.h"
#include "Message.h"
#include "OutputFile.h"

enum class PictureFormat { Bmp, Png, Svg, Pdf };
enum class ColourWhen { Auto, Always, Never };
enum class DiagnosticsFormat { Text, Json };
// The order of the class's page and results: those needing help first, or by name.
enum class ClassOrder { Help, Name };

struct RenderOptions {
  std::int32_t MoveLimit = 1000000;
  std::string KeepCommandFile;  // empty: a private temporary command file
  std::string Output;           // empty: no picture; "-": standard output
  PictureFormat Format = PictureFormat::Bmp;
  bool Check = false;
  ColourWhen Colour = ColourWhen::Auto;
  DiagnosticsFormat Diagnostics = DiagnosticsFormat::Text;
  bool Trace = false;
  // --compare: the target, a task file or a picture, that each source's picture is compared
  // with; --report: a page for the whole class.
  std::string CompareTarget;
  std::string Report;
  // With --compare: the class's results out, and the order of the page and the results.
  std::string Results;
  std::string MoodleWorksheet;  // read, filled in and written to MoodleGrades
  std::string MoodleGrades;
  std::optional<WorksheetColumns> MoodleColumns;  // none: Moodle's English headers
  std::optional<double> Points;                   // none: the row's maximum grade
  std::string Feedback;
  ClassOrder Order = ClassOrder::Help;
  // --make-task: the task written to Output, with these texts and settings.
  bool MakeTask = false;
  std::string TitleCzech;
  std::string TitleEnglish;
  std::string InstructionCzech;
  std::string InstructionEnglish;
  std::optional<int> Tolerance;  // none: the default, or the task file's
  std::optional<int> Allowance;
  bool ColourCounts = false;
  // --make-task's id, hints and solution; --make-lesson: the task files of Sources written to
  // Output as a lesson, with the titles above, the introduction and the id.
  std::string Id;
  std::vector<std::string> HintsCzech;
  std::vector<std::string> HintsEnglish;
  bool Solution = false;
  std::optional<int> SolutionAfter;  // none: never shown
  bool MakeLesson = false;
  std::string IntroductionCzech;
  std::string IntroductionEnglish;
  // --worksheet: the tasks of Sources, task or lesson files, as a PDF to Output;
  // --with-solutions: the teacher's copy.
  bool Worksheet = false;
  bool WithSolutions = false;
  // --make-scorm: the lesson file of Sources and the built page in PageFolder (empty: the one
  // installed beside the program) written to Output as a SCORM package.
  bool MakeScorm = false;
  std::string PageFolder;
  bool Help = false;
  std::vector<std::string> Sources;
};

// A command line that cannot be used; the renderer says why in the user's language and exits
// with status 2.
class EUsageError : public Exception {
 public:
  // Exception's Message() hides the type's name in here.
  explicit EUsageError(::Message text);
  const ::Message& Text() const { return text_; }

 private:
  ::Message text_;
};

// The renderer keeps no listing, so its own cap on a program's command file is far beyond
// anything a person writes; it stops an endless source (a device, a pipe) from filling the disk.
inline constexpr std::uint64_t kCommandFileCap = std::uint64_t{1} << 30;
TSizeLimit CommandFileLimitFor(const std::string& source);

// The arguments after the program's name, in the GNU manner ("--move-limit=5", "-m5", "--").
RenderOptions ParseRenderOptions(const std::vector<std::string>& arguments);

// Whether --check's text report is coloured: "auto" colours on a terminal, unless NO_COLOR is
// set and not empty; an explicit "always" or "never" decides alone.
bool ColoursWanted(ColourWhen when, bool terminal, const char* noColor);

// The help that --help and a usage error show.
Message RenderUsage();
