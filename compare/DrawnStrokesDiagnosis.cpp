// unfinished, extra and leaves-target: what the pupil drew, stroke by stroke in drawing order,
// against the target's ink widened by the task's tolerance.
#include <string>
#include <vector>

#include "DiagnosisContext.h"
#include "DiagnosisMessages.h"
#include "StrokePixels.h"

namespace {

// The first stroke that takes the count of the pupil's ink off the widened target past the
// allowance, each pixel counted once, or none (also once the strokes' reads are spent).
std::optional<std::size_t> FirstStrokeOffTarget(const DiagnosisContext& context) {
  StrokePixels pixels(context.Width(), context.Height());
  std::vector<std::uint8_t> counted(context.PupilInk.Ink.size(), 0);
  const DistanceField& near = context.Target.Near();
  const int tolerance = context.Settings.Tolerance;
  std::uint64_t off = 0;
  const std::vector<RecordedStroke>& strokes = context.Strokes();
  for (std::size_t i = 0; i < strokes.size(); ++i) {
    const bool read = pixels.ForEach(strokes[i].Stroke, [&](std::size_t at) {
      // A pixel is charged to the first stroke that covers it, so drawing over the same line again
      // adds nothing.
      if (counted[at]) return;
      counted[at] = 1;
      // PupilInk comes from the finished picture: a pixel that a later stroke painted white does
      // not count against the stroke that first inked it.
      if (context.PupilInk.Ink[at] && !near.Within(at, tolerance)) ++off;
    });
    if (!read) return std::nullopt;
    // Strictly more than the allowance: with 5 allowed, a first stroke 4 pixels off passes, and a
    // second adding 3 makes 7, so index 1 is returned.
    if (off > static_cast<std::uint64_t>(context.Settings.Allowance)) return i;
  }
  return std::nullopt;
}

// The last turn carried out before command `index`, if any.
const RecordedCommand* TurnBefore(const std::vector<RecordedCommand>& commands, std::size_t index) {
  // The test reads i before lowering it, so the unsigned index stops at 0 without wrapping and
  // command `index` itself is left out: from 3 it looks at 2, 1, 0.
  for (std::size_t i = index; i-- > 0;) {
    if (commands[i].Kind == CommandWord::Left || commands[i].Kind == CommandWord::Right) {
      return &commands[i];
    }
  }
  return nullptr;
}

Diagnosis Unfinished(const DiagnosisContext& context) {
  Diagnosis diagnosis;
  diagnosis.Kind = DiagnosisKind::Unfinished;
  diagnosis.Text = Msg("So far so good: the picture goes on after this command.");
  diagnosis.Cell = CellOfMost(context.Difference, context.Height());
  // Place names the command of the last stroke, not the last command, so turns that follow it are
  // passed over. Without strokes back() would be undefined, and Place stays empty.
  if (!context.Strokes().empty()) {
    diagnosis.Place = context.Commands()[context.Strokes().back().Command].Place;
  }
  const RunRecording& recording = context.Run.Recording;
  // There is one Note: the move limit takes it when that is what ended the run, and the region
  // then remains in Cell alone.
  if (recording.StoppedByMoveLimit()) {
    diagnosis.Note = Msg("The move limit, {number}, stops the program here.")
                         .With("number", recording.MoveLimit());
  } else {
    diagnosis.Note = Msg("Most of what is missing is {where}.")
                         .WithPhrase("where", WhereInPicture(diagnosis.Cell));
  }
  return diagnosis;
}

Diagnosis Extra(const DiagnosisContext& context, const RecordedCommand& command) {
  Diagnosis diagnosis;
  diagnosis.Kind = DiagnosisKind::Extra;
  diagnosis.Text = Msg("The whole picture is drawn, but this command draws something extra.");
  diagnosis.Place = command.Place;
  diagnosis.Cell = CellOfMost(context.Difference, context.Height());
  diagnosis.Note =
      Msg("Most of what is extra is {where}.").WithPhrase("where", WhereInPicture(diagnosis.Cell));
  return diagnosis;
}

// index counts in Commands(), not in Strokes(); the caller has already translated the stroke it
// found.
Diagnosis LeavesTarget(const DiagnosisContext& context, std::size_t index) {
  const std::vector<RecordedCommand>& commands = context.Commands();
  const RecordedCommand& command = commands[index];
  Diagnosis diagnosis;
  diagnosis.Kind = DiagnosisKind::LeavesTarget;
  // A source whose bytes could not be read back (a pipe) has no command to quote: the line says
  // where.
  const std::string quoted = CommandText(context.Run.Source, command);
  diagnosis.Text =
      quoted.empty()
          ? Msg("Up to here it matches. Here the drawing leaves the target, on line {line}.")
          : Msg("Up to here it matches. Here the drawing leaves the target: {command} on line "
                "{line}.")
                .With("command", quoted);
  // Both wordings hold {line}, so it is filled here once for either; {command} stands in the
  // quoted one alone.
  diagnosis.Text.With("line", static_cast<std::int64_t>(command.Place.Line));
  diagnosis.Place = command.Place;
  diagnosis.Cell = CellOfMost(context.Difference, context.Height());
  if (const RecordedCommand* turn = TurnBefore(commands, index)) {
    diagnosis.Turn = turn->Place;
    const std::string turnQuoted = CommandText(context.Run.Source, *turn);
    diagnosis.Note =
        turnQuoted.empty()
            ? Msg("Look at the turn before it, on line {line}.")
            : Msg("Look at the turn before it: {turn} on line {line}.").With("turn", turnQuoted);
    diagnosis.Note->With("line", static_cast<std::int64_t>(turn->Place.Line));
  } else {
    diagnosis.Note =
        Msg("No turn comes before it: look at where the turtle heads and how far it goes.");
  }
  return diagnosis;
}

}  // namespace

std::optional<Diagnosis> DiagnoseDrawnStrokes(const DiagnosisContext& context) {
  const auto allowance = static_cast<std::uint64_t>(context.Settings.Allowance);
  const PictureDifference& difference = context.Difference;
  // Ink is missing but the extra is within the allowance: no stroke is to blame, so none are
  // walked.
  if (difference.Extra <= allowance && difference.Missing > allowance) return Unfinished(context);
  const std::optional<std::size_t> off = FirstStrokeOffTarget(context);
  // The walk looks at where ink lies and not at its colour, so it can find nothing even where
  // Extra is past the allowance; Diagnose then falls back to DiagnoseOther.
  if (!off) return std::nullopt;
  const std::size_t command = context.Strokes()[*off].Command;
  // With 10 allowed, 3 missing pixels mean the target is covered and the stroke is surplus; 200
  // missing mean the drawing went astray at that stroke.
  if (difference.Missing <= allowance) return Extra(context, context.Commands()[command]);
  return LeavesTarget(context, command);
}
