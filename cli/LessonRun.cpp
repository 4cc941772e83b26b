/*
 * Judges pupils' programs against all the tasks of a lesson and tells the result as a table of
 * pupils by tasks. JudgePupil works in two passes: Against tries each file on the tasks in order,
 * cheaply, and once FilesOfTasks and TaskOfFile have settled what counts where, the file is judged
 * again in full for its one task. Each pupil adds a row to table_, which Run sorts and hands to
 * the report, the page and the results after the last source. CompareWithLesson first refuses the
 * options that only suit a single task.
 */
#include "LessonRun.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "ClassOrder.h"
#include "ClassReport.h"
#include "ClassResults.h"
#include "ClassTelling.h"
#include "CompareReport.h"
#include "CompareTarget.h"
#ifdef TURTLEDRAW_CLASS_SOURCES
#include "ClassSource.h"
#endif
#include "Exception.h"
#include "LessonTable.h"
#include "LessonWork.h"
#include "SaveFile.h"
#include "TaskJudge.h"

namespace {

// A file of a pupil's as it is judged: a class's program is written out first, a source of its
// own is drawn where it lies.
struct PupilProgram {
  std::string File;                 // as shown beside the pupil
  std::string Path;                 // where it is drawn from
  std::optional<std::string> Text;  // a class's program's text
};

// judges_, names_, the table's TaskIds and Titles and each row's Cells are parallel: one index
// means the same task in all of them, in the lesson's order.
class LessonRun {
 public:
  // The settings are overridden and the id and titles copied before the last step, which moves the
  // task into its judge and leaves nothing to rely on here.
  LessonRun(const RenderOptions& options, const Language& language, const CompareFiles& files,
            Lesson lesson)
      : options_(options), language_(language), results_(options, language) {
    for (Task& task : lesson.Tasks) {
      if (options.Tolerance) task.Settings.Tolerance = *options.Tolerance;
      if (options.Allowance) task.Settings.Allowance = *options.Allowance;
      names_.push_back({task.Id, {task.Title.Czech, task.Title.English}});
      table_.TaskIds.push_back(task.Id);
      table_.Titles.push_back(TaskTitleIn(task, language));
      judges_.push_back(std::make_unique<TaskJudge>(std::move(task), files));
    }
  }

  // Returns 0 only if every pupil solved every task and nothing was refused. The JSON report is
  // given the first task's settings, so the lesson must have at least one task.
  int Run() {
    std::unique_ptr<CompareReport> report =
        options_.Diagnostics == DiagnosticsFormat::Json
            ? MakeJsonCompareReport(stdout, language_, options_.CompareTarget,
                                    judges_.front()->JudgedTask().Settings)
            : MakeTextCompareReport(stdout, language_);
    std::optional<ClassReport> page;
    if (!options_.Report.empty()) page.emplace(options_.CompareTarget, language_, options_.Order);
    bool allSolved = true;
    for (const std::string& source : options_.Sources) {
#ifdef TURTLEDRAW_CLASS_SOURCES
      try {
        if (std::optional<ClassWork> work = ReadClassSource(source)) {
          // Called to the left of && so that the class is judged even when an earlier source has
          // already failed.
          allSolved = JudgeClass(*work, *report, page) && allSolved;
          continue;
        }
      } catch (const Exception& error) {
        allSolved = false;
        Tell(*report, page, source, error.Message());
        continue;
      }
#endif
      // A source outside a class is a pupil of its own with one program and no text to write out.
      // It needs no try here, because JudgePupil catches what its programs throw while they are
      // judged.
      allSolved =
          JudgePupil(source, {}, {{source, source, std::nullopt}}, *report, page) && allSolved;
    }
    // Must come before the table is handed on, so that the report, the page and the results show
    // the rows in the same order.
    SortRows();
    report->Table(table_);
    report->Finish();
    if (page) {
      page->Lesson(table_);
      const std::string html = page->Page();
      SaveFile(options_.Report,
               std::span(reinterpret_cast<const unsigned char*>(html.data()), html.size()));
    }
    results_.Lesson(table_);
    results_.Write();
    return allSolved ? 0 : 1;
  }

 private:
  // The pupils by name, in the collation of the output's language: a table has no order of need.
  void SortRows() {
    std::vector<OrderKey> keys;
    for (const LessonRow& row : table_.Rows) keys.push_back({row.Pupil, row.Pupil});
    std::vector<LessonRow> sorted;
    // OrderOf gives positions in the old rows. Each row is moved out, so a position must come up
    // only once.
    for (const std::size_t at : OrderOf(keys, ClassOrder::Name, language_.Code))
      sorted.push_back(std::move(table_.Rows[at]));
    table_.Rows = std::move(sorted);
  }

  // A source, or an entry of a class, that could not be read.
  static void Tell(CompareReport& report, std::optional<ClassReport>& page, const std::string& name,
                   const std::string& message) {
    report.Failed(name, message);
    if (page) page->Failed(name, name, message);
    std::fflush(stdout);
    std::fprintf(stderr, "turtle-render: %s\n", message.c_str());
  }

#ifdef TURTLEDRAW_CLASS_SOURCES
  bool JudgeClass(const ClassWork& work, CompareReport& report, std::optional<ClassReport>& page) {
    bool allSolved = work.Notes.empty();
    TellClassNotes(work, language_, report, page);
    for (const Pupil& pupil : work.Pupils) {
      std::vector<PupilProgram> programs;
      // A pupil without a program still goes to JudgePupil with an empty list, and so gets a row
      // in the table and counts as not having solved the lesson.
      for (const PupilFile& file : pupil.Files) {
        if (file.IsProgram)
          programs.push_back({file.File, judges_.front()->Files().ClassProgram, file.Program});
      }
      allSolved = JudgePupil(pupil.Name, pupil.Number, programs, report, page) && allSolved;
      TellFilesThatAreNoPrograms(pupil, language_, report, page);
    }
    return allSolved;
  }
#endif

  // The file against the lesson's tasks in order, up to the first it matches, without the
  // diagnoses and findings that only the task it counts for needs.
  FileAgainstLesson Against(const PupilProgram& program) {
    FileAgainstLesson against{program.File, {}};
    if (program.Text) WriteWhole(program.Path, *program.Text);
    for (const auto& judge : judges_) {
      const ProgramJudgement judgement =
          JudgementOf(judge->Judge(program.Path, false, program.Text, false));
      against.ByTask.push_back(judgement);
      if (judgement.Matches) break;
    }
    // The tasks after a match do not change where the file counts.
    against.ByTask.resize(judges_.size(), ProgramJudgement{false, 0, false});
    return against;
  }

  // Whether the pupil solved every task.
  bool JudgePupil(const std::string& pupil, const std::string& number,
                  const std::vector<PupilProgram>& programs, CompareReport& report,
                  std::optional<ClassReport>& page) {
    const std::string shownPupil = ShownPupil(pupil, number);
    // Only a class can bring an empty list, as Run passes exactly one program for a plain source;
    // otherwise the presence of a text tells a class's program.
    const bool inClass = programs.empty() || programs.front().Text.has_value();
    const auto nameOf = [&](const std::string& file) {
      return inClass ? SourceName(pupil, number, file) : SourceName(file);
    };
    // Gets one entry for each program, whether it was drawn or threw, so the same index serves
    // files and programs below.
    std::vector<FileAgainstLesson> files;
    for (const PupilProgram& program : programs) {
      try {
        files.push_back(Against(program));
      } catch (const Exception& error) {
        // Drawn by none: it counts by its name alone.
        files.push_back({program.File, {}});
        report.Failed(nameOf(program.File), error.Message());
        if (page) page->Failed(pupil, shownPupil + ", " + program.File, error.Message());
        std::fflush(stdout);
        std::fprintf(stderr, "turtle-render: %s\n", error.Message().c_str());
      }
    }
    const std::vector<std::optional<std::size_t>> chosen = FilesOfTasks(files, names_);
    LessonRow row{pupil, number, std::vector<LessonCell>(judges_.size())};
    for (std::size_t at = 0; at < files.size(); ++at) {
      // The task this file counts for, by its matches or its name. A file that counts for none is
      // listed with the reason and fills no cell.
      const std::optional<std::size_t> task = TaskOfFile(files[at], names_);
      if (!task) {
        const std::string message = Format(
            Msg("{name}: its picture matches none of the lesson's tasks and its name begins with "
                "no task's id or title, so it counts for none.")
                .With("name", nameOf(files[at].File).Shown),
            language_);
        report.Listed(nameOf(files[at].File), message);
        if (page) page->Failed(pupil, shownPupil + ", " + files[at].File, message);
        continue;
      }
      // The failure was already reported in the first pass, so only the cell is left to fill, and
      // only if this file is the one chosen for the task.
      if (files[at].ByTask.empty()) {
        if (chosen[*task] == at)
          row.Cells[*task] = {LessonCell::Result::NotDrawn, files[at].File, {}};
        continue;
      }
      TaskJudge& judge = *judges_[*task];
      const PupilProgram& program = programs[at];
      // Written again because the pupil's programs share one path: after the first pass over A and
      // B it holds B, and judging A now would draw the wrong program.
      if (program.Text) WriteWhole(program.Path, *program.Text);
      // The full judgement, with the diagnosis and, if the page or the results want them, the
      // findings that Against left out.
      const Judged judged =
          judge.Judge(program.Path, page.has_value() || results_.Wanted(), program.Text);
      // The task it counts for goes with its name, in the report and on the page.
      const std::string forTask = " (" + table_.Titles[*task] + ")";
      SourceName name = nameOf(files[at].File);
      name.Shown += forTask;
      name.Task = judge.JudgedTask().Id;
      report.Compared(name, judged.Difference, judged.Found, LinesOf(judged.Text));
      if (page) {
        page->Compared(pupil, inClass ? shownPupil + ", " + files[at].File + forTask : name.Shown,
                       judged.Picture, judged.Difference, judged.Findings, judged.Found);
      }
      // Several files may count for the same task. Each is reported above, but only the chosen one
      // fills the cell, so the row does not depend on which came last.
      if (chosen[*task] == at) {
        row.Cells[*task] = {
            judged.Difference.Matches ? LessonCell::Result::Matches : LessonCell::Result::Differs,
            files[at].File, judged.Found ? std::optional(judged.Found->Kind) : std::nullopt};
      }
    }
    // Counted before the row is moved into the table. Three solved tasks out of four give false.
    const bool solved = row.Solved() == judges_.size();
    table_.Rows.push_back(std::move(row));
    return solved;
  }

  const RenderOptions& options_;
  const Language& language_;
  std::vector<std::unique_ptr<TaskJudge>> judges_;
  std::vector<LessonTaskNames> names_;
  LessonTable table_;
  ClassResults results_;
};

}  // namespace

// The lesson is taken by value and moved on, since the run takes its tasks apart. The exit status
// is that of LessonRun::Run.
int CompareWithLesson(const RenderOptions& options, const Language& language,
                      const CompareFiles& files, Lesson lesson) {
  // Told as a usage error is, since no source is judged.
  if (!options.Feedback.empty()) {
    throw ETargetError(
        Msg("--feedback is made for a single task; against a lesson, use --results or --report"));
  }
  if (!options.Output.empty()) {
    throw ETargetError(
        Msg("-o writes the difference for a single task; against a lesson, use --report"));
  }
  return LessonRun(options, language, files, std::move(lesson)).Run();
}
