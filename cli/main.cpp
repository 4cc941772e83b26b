// turtle-render: draws turtle programs without a window and saves the picture; checks programs
// for what their writers probably did not mean; traces the turtle word by word; compares
// pupils' pictures with a task's, makes task and lesson files and a lesson's SCORM package, and
// prints tasks as worksheets.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CheckHost.h"
#include "ClassResultError.h"
#include "CompareRun.h"
#include "CompareTarget.h"
#include "Exception.h"
#include "HostSystem.h"
#include "JsonReport.h"
#include "Language.h"
#include "LessonMaker.h"
#include "PictureOutput.h"
#include "ProgramCheck.h"
#include "ProgramTrace.h"
#include "RenderOptions.h"
#include "RendererHost.h"
#include "SaveFile.h"
#include "ScormMaker.h"
#include "StrokeRecording.h"
#include "TaskFile.h"
#include "TaskMaker.h"
#include "TemporaryFiles.h"
#include "TemporaryFolder.h"
#include "TextReport.h"
#include "TurtleRun.h"
#include "WidestPen.h"
#include "WorksheetRun.h"

namespace {

// Draws, checks, compares or makes a task or a lesson, as the options ask.
class Renderer {
 public:
  explicit Renderer(const RenderOptions& options)
      : options_(options), host_(options.MoveLimit, ProgressStream(options)) {
    commandFile_ = options.KeepCommandFile;
    if (commandFile_.empty()) commandFile_ = folder_.emplace().CommandFile();
  }

  // Draws every source and saves the picture; with --trace, tells of every word on the way.
  int Draw() {
    if (!options_.Output.empty()) PreparePicture(options_.Format);
    StrokeRecording strokes;
    if (IsVector(options_.Format) && !options_.Output.empty()) {
      host_.Canvas().OnStroke = [&strokes](const TStroke& stroke) { strokes.Add(stroke); };
    }
    for (const std::string& source : options_.Sources) {
      if (options_.Trace) {
        ProgramTrace trace(source, map_, stdout);
        Run(source, {&map_, &trace});
        trace.Finish();
      } else {
        Run(source, {});
      }
    }
    if (!options_.Output.empty()) {
      WritePicture(host_.Bitmap(), strokes, options_.Format, options_.Output);
    }
    return 0;
  }

  // Compares each source's picture, drawn alone, with the target; 0 when every one matches.
  int Compare(const Language& language) {
    const TemporaryFolder& folder = folder_ ? *folder_ : folder_.emplace();
    return CompareSources(
        options_, language,
        {commandFile_, folder.CommandFile(), folder.ChangedSource(), folder.ClassProgram()});
  }

  // Draws the sources as for a picture and writes what they draw as a task file.
  int MakeTask(const Language& language) {
    RendererHost host(options_.MoveLimit, nullptr);
    int widestPen = 0;
    RecordWidestPen(host.Canvas(), widestPen);
    for (const std::string& source : options_.Sources) {
      RunTurtleProgram({source, commandFile_, DefaultWriteFunction(), CommandFileLimitFor(source)},
                       host, nullptr);
    }
    Task task;
    task.Id = options_.Id;
    task.Title = {options_.TitleCzech, options_.TitleEnglish};
    task.Instruction = {options_.InstructionCzech, options_.InstructionEnglish};
    task.Hints = HintsOf(options_);
    task.Solution = SolutionOf(options_);
    task.SolutionAfter = options_.SolutionAfter;
    task.Target = host.Bitmap();
    task.MoveLimit = options_.MoveLimit;
    if (options_.Tolerance) task.Settings.Tolerance = *options_.Tolerance;
    if (options_.Allowance) task.Settings.Allowance = *options_.Allowance;
    task.Settings.ColourCounts = options_.ColourCounts;
    task.Settings.WidestPen = widestPen;
    Save(WriteTaskFile(task));
    if (!task.Solution.empty()) {
      // The teacher is to know before handing the file out.
      const Message note = Msg("note: {name} holds the solution, which anyone who opens it, or a "
                               "link or package made of it, can read")
                               .With("name", options_.Output);
      std::fprintf(stderr, "turtle-render: %s\n", Format(note, language).c_str());
    }
    return 0;
  }

  // Writes the task files of the sources, in order, as a lesson.
  int MakeLesson() {
    Save(WriteLessonFile(LessonOf(options_)));
    return 0;
  }

  // Packs the built page and the lesson of the one source as a SCORM package.
  int MakeScorm(const Language& language) {
    const std::string& lesson = options_.Sources.front();
    const std::vector<unsigned char> zip = ScormZip(ScormFiles(
        PageFiles(PageFolderOf(options_)), ReadLessonFileNamed(lesson), lesson, language));
    SaveFile(options_.Output, zip);
    return 0;
  }

  // Runs every source, reporting what each does that its writer probably did not mean. A
  // source that cannot be read is reported and the others are still checked.
  int Check(const Language& language) {
    std::unique_ptr<FindingsReport> report;
    if (options_.Diagnostics == DiagnosticsFormat::Json) {
      report = std::make_unique<JsonReport>(stdout, language);
    } else {
      const bool colours =
          ColoursWanted(options_.Colour, IsTerminal(STDOUT_FILENO), std::getenv("NO_COLOR"));
      report = std::make_unique<TextReport>(stdout, colours, language);
    }
    // One surface for every source, as for a drawing: pen width and colour carry over.
    CheckHost host(options_.MoveLimit);
    bool failed = false;
    for (const std::string& source : options_.Sources) {
      ProgramCheck check(source, map_, *report);
      report->BeginSource(source, check.SourceLines());
      try {
        RunTurtleProgram(
            {source, commandFile_, DefaultWriteFunction(), CommandFileLimitFor(source)}, host,
            nullptr, {&map_, &check});
        check.Finish();
        report->EndSource(check.Outcome());
      } catch (const Exception& error) {
        check.Flush();
        report->SourceFailed(error.Message());
        std::fflush(stdout);
        std::fprintf(stderr, "turtle-render: %s\n", error.Message().c_str());
        failed = true;
      }
    }
    report->Finish();
    return failed || report->AnythingReported() ? 1 : 0;
  }

 private:
  // A progress line on a terminal for long runs; never beside a trace or a check on the same
  // terminal.
  static std::FILE* ProgressStream(const RenderOptions& options) {
    if (options.Check || options.Trace || !options.CompareTarget.empty()) return nullptr;
    return IsTerminal(STDERR_FILENO) ? stderr : nullptr;
  }

  void Save(const std::string& file) {
    SaveFile(options_.Output,
             std::span(reinterpret_cast<const unsigned char*>(file.data()), file.size()));
  }

  void Run(const std::string& source, const TurtleRunWatch& watch) {
    RunTurtleProgram({source, commandFile_, DefaultWriteFunction(), CommandFileLimitFor(source)},
                     host_, nullptr, watch);
  }

  const RenderOptions& options_;
  RendererHost host_;
  std::optional<TemporaryFolder> folder_;
  std::string commandFile_;
  SourceMap map_;
};

}  // namespace

int main(int argc, char** argv) {
  const Language language = LanguageFromEnvironment(std::getenv);
  RenderOptions options;
  try {
    options = ParseRenderOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const EUsageError& error) {
    std::fprintf(stderr, "turtle-render: %s\n%s", Format(error.Text(), language).c_str(),
                 Format(RenderUsage(), language).c_str());
    return 2;
  }
  if (options.Help) {
    std::fputs(Format(RenderUsage(), language).c_str(), stdout);
    return 0;
  }
  RemoveTemporariesOnSignal();
  try {
    if (options.Worksheet) {
      WriteWorksheet(options, language);
      return 0;
    }
    Renderer renderer(options);
    if (options.Check) return renderer.Check(language);
    if (!options.CompareTarget.empty()) return renderer.Compare(language);
    if (options.MakeTask) return renderer.MakeTask(language);
    if (options.MakeLesson) return renderer.MakeLesson();
    if (options.MakeScorm) return renderer.MakeScorm(language);
    return renderer.Draw();
  } catch (const EClassResultError& error) {
    std::fflush(stdout);
    std::fprintf(stderr, "turtle-render: %s\n", Format(error.Text(), language).c_str());
    return 1;
  } catch (const ETargetError& error) {
    std::fflush(stdout);
    std::fprintf(stderr, "turtle-render: %s\n", Format(error.Text(), language).c_str());
    return 2;
  } catch (const ETaskFileError& error) {
    std::fprintf(stderr, "turtle-render: %s\n", Format(error.Text(), language).c_str());
    return 1;
  } catch (const ELessonFileError& error) {
    std::fprintf(stderr, "turtle-render: %s\n", Format(error.Text(), language).c_str());
    return 1;
  } catch (const Exception& error) {
    std::fflush(stdout);
    std::fprintf(stderr, "turtle-render: %s\n", error.Message().c_str());
    return 1;
  }
}
