/*
 * Refuses options that do not go together by throwing EUsageError at the first rule broken, so the
 * order of the checks decides which message the user sees. CheckLessonOptions covers ids, hints,
 * solutions and --make-lesson, then ends with CheckScormOptions, telling it whether another mode
 * was asked for. Nothing is changed or returned: coming back normally is the approval.
 */
#include "LessonOptions.h"

#include <algorithm>

#include "TaskFile.h"

void CheckLessonOptions(const RenderOptions& options) {
  const bool modes = options.Check || options.Trace || !options.CompareTarget.empty();
  if (options.MakeLesson && (modes || options.MakeTask)) {
    throw EUsageError(
        Msg("--make-lesson goes alone: with neither --check, --trace, --compare "
            "nor --make-task"));
  }
  // An empty id counts as not given, so it passes here and is left to whoever makes the task or
  // lesson.
  if (!options.Id.empty() && !IsTaskId(options.Id)) {
    throw EUsageError(
        Msg("--id needs 1 to 64 letters, digits, '-' or '_': {value}").With("value", options.Id));
  }
  if (!options.Id.empty() && !options.MakeTask && !options.MakeLesson) {
    throw EUsageError(Msg("--id goes with --make-task or --make-lesson"));
  }
  const bool hints = !options.HintsCzech.empty() || !options.HintsEnglish.empty();
  if ((hints || options.Solution) && !options.MakeTask) {
    throw EUsageError(Msg("hints and --solution go with --make-task"));
  }
  if (options.SolutionAfter && !options.Solution) {
    throw EUsageError(Msg("--solution-after goes with --solution"));
  }
  // A hint in one language only is a hint; in both, each language's hints pair up in order.
  if (!options.HintsCzech.empty() && !options.HintsEnglish.empty() &&
      options.HintsCzech.size() != options.HintsEnglish.size()) {
    throw EUsageError(
        Msg("--hint-cs and --hint-en are given a different number of times: give "
            "each hint in both languages, or all in one"));
  }
  // After the check above the two counts are equal or one of them is zero, so the larger is the
  // number of hints: 3 Czech and 3 English make 3, and so do 3 Czech alone.
  if (std::max(options.HintsCzech.size(), options.HintsEnglish.size()) > kMostHints) {
    throw EUsageError(
        Msg("a task has at most {most} hints").With("most", static_cast<std::int64_t>(kMostHints)));
  }
  const bool introduction =
      !options.IntroductionCzech.empty() || !options.IntroductionEnglish.empty();
  if (introduction && !options.MakeLesson) {
    throw EUsageError(Msg("--intro-cs and --intro-en go with --make-lesson"));
  }
  // Tolerance and Allowance are tested for being given, not for their value, so a tolerance of 0
  // is refused with --make-lesson as well.
  const bool taskSettings = !options.InstructionCzech.empty() ||
                            !options.InstructionEnglish.empty() || options.ColourCounts ||
                            options.Tolerance || options.Allowance;
  if (options.MakeLesson && taskSettings) {
    throw EUsageError(
        Msg("--make-lesson takes its tasks as they are: instructions, "
            "--colour-counts, --tolerance and --allowance go with --make-task"));
  }
  // "-" is refused like a missing name: the lesson has to go to a named file.
  if (options.MakeLesson && (options.Output.empty() || options.Output == "-")) {
    throw EUsageError(Msg("--make-lesson needs the lesson file's name (-o LESSON)"));
  }
  CheckScormOptions(options, modes || options.MakeTask || options.MakeLesson);
}

void CheckScormOptions(const RenderOptions& options, bool otherModes) {
  // Must come before the early return below, or --page without --make-scorm would be passed over
  // in silence.
  if (!options.PageFolder.empty() && !options.MakeScorm) {
    throw EUsageError(Msg("--page goes with --make-scorm"));
  }
  if (!options.MakeScorm) return;
  if (otherModes) {
    throw EUsageError(
        Msg("--make-scorm goes alone: with neither --check, --trace, --compare, "
            "--make-task nor --make-lesson"));
  }
  // The introduction and the id are refused above, as with every mode but --make-lesson.
  if (!options.TitleCzech.empty() || !options.TitleEnglish.empty()) {
    throw EUsageError(
        Msg("--make-scorm takes the lesson as it is: its titles go with --make-lesson"));
  }
  // No source at all is refused here as well as two or more.
  if (options.Sources.size() != 1) {
    throw EUsageError(Msg("--make-scorm makes a package of one lesson file"));
  }
  if (options.Output.empty() || options.Output == "-") {
    throw EUsageError(Msg("--make-scorm needs the package's name (-o PACKAGE.zip)"));
  }
}
