/*
 * Judges each source of a --compare run against one target and turns the verdicts into an exit
 * status. CompareSources first tries the target as a lesson and hands over to CompareWithLesson if
 * it is one; otherwise a CompareRun takes it as a single task. Run sends the sources, or the
 * programs of a class's pupils, through the one TaskJudge; Tell passes a verdict to the report,
 * the difference picture and the class page, and AddResult passes it to the results. Page and
 * results gather while the sources go by and are written after the last, so a source that throws
 * does not cost the others their verdicts.
 */
#include "CompareRun.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

#include "ClassReport.h"
#include "ClassResults.h"
#include "ClassTelling.h"
#include "CompareReport.h"
#ifdef TURTLEDRAW_CLASS_SOURCES
#include "ClassSource.h"
#endif
#include "CompareTarget.h"
#include "DifferencePicture.h"
#include "Exception.h"
#include "LessonRun.h"
#include "PictureOutput.h"
#include "SaveFile.h"
#include "TaskJudge.h"

namespace {

class CompareRun {
 public:
  // The target is read here, while judge_ is built, so an ETargetError leaves CompareSources
  // before a report has been started. The options and the language are held by reference and must
  // outlive the run.
  CompareRun(const RenderOptions& options, const Language& language, const CompareFiles& files)
      : options_(options),
        language_(language),
        judge_(ReadCompareTarget(options), files),
        results_(options, language) {}

  int Run() {
    if (!options_.Output.empty()) PreparePicture(options_.Format);
    std::unique_ptr<CompareReport> report =
        options_.Diagnostics == DiagnosticsFormat::Json
            ? MakeJsonCompareReport(stdout, language_, options_.CompareTarget,
                                    judge_.JudgedTask().Settings)
            : MakeTextCompareReport(stdout, language_);
    std::optional<ClassReport> page;
    if (!options_.Report.empty()) page.emplace(options_.CompareTarget, language_, options_.Order);
    bool allMatch = true;
    for (const std::string& source : options_.Sources) {
      try {
#ifdef TURTLEDRAW_CLASS_SOURCES
        // An empty result means the source is no class and is drawn as a program below. The call
        // is inside the try, so a class that throws while being read fails as one source and the
        // loop goes on.
        if (std::optional<ClassWork> work = ReadClassSource(source)) {
          // The call stands to the left of &&: the other way round, the first mismatch would
          // short-circuit the rest and later sources would not be judged at all.
          allMatch = CompareClass(*work, *report, page) && allMatch;
          continue;
        }
#endif
        allMatch = Compare(source, *report, page) && allMatch;
      } catch (const Exception& error) {
        allMatch = false;
        report->Failed(source, error.Message());
        if (page) page->Failed(source, source, error.Message());
        // The results get an entry for the failed source too, with the message as its Failure and
        // no difference picture.
        if (results_.Wanted()) {
          PupilOutcome outcome(source, {}, {}, source);
          outcome.Failure = error.Message();
          results_.Add(std::move(outcome), std::nullopt);
        }
        // Flushed first so that the report's lines so far come before the message where both
        // streams go to the same place.
        std::fflush(stdout);
        std::fprintf(stderr, "turtle-render: %s\n", error.Message().c_str());
      }
    }
    report->Finish();
    if (page) {
      const std::string html = page->Page();
      SaveFile(options_.Report,
               std::span(reinterpret_cast<const unsigned char*>(html.data()), html.size()));
    }
    results_.Write();
    return allMatch ? 0 : 1;
  }

 private:
  void Tell(const SourceName& name, const std::string& pageName, const Judged& judged,
            CompareReport& report, std::optional<ClassReport>& page) {
    // Outside a class the source's shown name stands in for the pupil, so the page has a pupil for
    // each verdict.
    const std::string& pupil = name.InClass ? name.Pupil : name.Shown;
    report.Compared(name, judged.Difference, judged.Found, LinesOf(judged.Text));
    if (!options_.Output.empty()) {
      WritePicture(DifferencePicture(judged.Picture, judged.Difference), {}, options_.Format,
                   options_.Output);
    }
    if (page) {
      page->Compared(pupil, pageName, judged.Picture, judged.Difference, judged.Findings,
                     judged.Found);
    }
  }

  // The pupil's best program as the results tell it; the picture with its difference for the
  // feedback is made only where it is wanted.
  void AddResult(PupilOutcome outcome, const Judged& judged) {
    outcome.Difference = judged.Difference;
    outcome.Found = judged.Found;
    outcome.Findings = judged.Findings;
    outcome.Shown = judged.ShownFindings;
    std::optional<TBitmap> difference;
    if (results_.WantsPictures()) difference = DifferencePicture(judged.Picture, judged.Difference);
    results_.Add(std::move(outcome), std::move(difference));
  }

  // Whether the source's picture matches.
  bool Compare(const std::string& source, CompareReport& report, std::optional<ClassReport>& page) {
    // The findings go to the page and the results but not to the report, so they are asked for
    // only if one of those two is wanted.
    const Judged judged = judge_.Judge(source, page.has_value() || results_.Wanted());
    Tell(source, source, judged, report, page);
    if (results_.Wanted()) AddResult(PupilOutcome(source, {}, {}, source), judged);
    return judged.Difference.Matches;
  }

#ifdef TURTLEDRAW_CLASS_SOURCES
  // Whether every pupil of the class has a program whose picture matches and nothing of the
  // class was refused. Each pupil's programs are judged alone, the best told first.
  bool CompareClass(const ClassWork& work, CompareReport& report,
                    std::optional<ClassReport>& page) {
    // A note on the class already rules out status 0, even if every pupil's picture matches.
    bool allMatch = work.Notes.empty();
    TellClassNotes(work, language_, report, page);
    for (const Pupil& pupil : work.Pupils) {
      const std::string shownPupil = ShownPupil(pupil.Name, pupil.Number);
      std::vector<std::pair<const PupilFile*, Judged>> programs;
      PupilOutcome outcome(pupil.Name, pupil.Number, pupil.Folder, {});
      for (const PupilFile& file : pupil.Files) {
        if (!file.IsProgram) continue;
        // A program that cannot be drawn is told as a source that cannot be read; the rest of
        // the class is still judged.
        try {
          // The programs of a class share this one path, so each must be judged before the next
          // overwrites it.
          WriteWhole(judge_.Files().ClassProgram, file.Program);
          programs.emplace_back(&file,
                                judge_.Judge(judge_.Files().ClassProgram,
                                             page.has_value() || results_.Wanted(), file.Program));
        } catch (const Exception& error) {
          report.Failed({pupil.Name, pupil.Number, file.File}, error.Message());
          if (page) page->Failed(pupil.Name, shownPupil + ", " + file.File, error.Message());
          // Keeps the first failure only, with File as the mark that one is held. It is used if no
          // program of the pupil could be judged.
          if (outcome.File.empty()) {
            outcome.File = file.File;
            outcome.Failure = error.Message();
          }
          std::fflush(stdout);
          std::fprintf(stderr, "turtle-render: %s\n", error.Message().c_str());
        }
      }
      // Stable, so programs judged equally good stay in the order of the pupil's files.
      std::stable_sort(programs.begin(), programs.end(), [](const auto& one, const auto& other) {
        return JudgedBetter(JudgementOf(one.second), JudgementOf(other.second));
      });
      for (const auto& [file, judged] : programs) {
        Tell({pupil.Name, pupil.Number, file->File}, shownPupil + ", " + file->File, judged, report,
             page);
      }
      // Only the best program counts: with one that matches sorted before one that differs, the
      // pupil passes. A pupil with no judged program fails, and empty() must be tested first
      // because front() needs an element.
      allMatch = allMatch && !programs.empty() && programs.front().second.Difference.Matches;
      if (results_.Wanted()) {
        if (programs.empty()) {
          results_.Add(std::move(outcome), std::nullopt);
        } else {
          outcome.File = programs.front().first->File;
          // A failure kept from another file is dropped here, since the pupil is now told by a
          // program that was drawn.
          outcome.Failure.clear();
          AddResult(std::move(outcome), programs.front().second);
        }
      }
      TellFilesThatAreNoPrograms(pupil, language_, report, page);
    }
    return allMatch;
  }
#endif

  const RenderOptions& options_;
  const Language& language_;
  TaskJudge judge_;
  ClassResults results_;
};

}  // namespace

int CompareSources(const RenderOptions& options, const Language& language,
                   const CompareFiles& files) {
  // This reads the file only to see whether it is a lesson; for any other target the CompareRun
  // reads it again as a task file or a picture.
  if (std::optional<Lesson> lesson = ReadCompareLesson(options))
    return CompareWithLesson(options, language, files, std::move(*lesson));
  return CompareRun(options, language, files).Run();
}
