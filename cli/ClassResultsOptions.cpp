/*
 * Refuses options of a class's results that do not fit together, by throwing at the first clash,
 * and only then sets the order.
 */
#include "ClassResultsOptions.h"

// The options of a class's results go with --compare, and with each other as they must.
void CheckClassResults(RenderOptions& options, const std::optional<ClassOrder>& order,
                       bool comparing) {
  const bool worksheet = !options.MoodleWorksheet.empty() || !options.MoodleGrades.empty();
  if (!comparing && (!options.Results.empty() || !options.Feedback.empty() || worksheet)) {
    throw EUsageError(
        Msg("--results, --feedback, --moodle-worksheet and --moodle-grades go with --compare"));
  }
  // Unequal means exactly one of the two was given.
  if (options.MoodleWorksheet.empty() != options.MoodleGrades.empty()) {
    throw EUsageError(
        Msg("--moodle-worksheet and --moodle-grades go together: the worksheet "
            "read and the one written"));
  }
  // Past the check above, worksheet means that both files are named.
  if ((options.MoodleColumns || options.Points) && !worksheet) {
    throw EUsageError(Msg("--moodle-columns and --points go with --moodle-worksheet"));
  }
  // The order comes as an optional so that the default, which nobody asked for, is not refused.
  if (order && options.Report.empty() && options.Results.empty()) {
    throw EUsageError(Msg("--order goes with --report or --results"));
  }
  options.Order = order.value_or(ClassOrder::Help);
}
