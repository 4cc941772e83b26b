// What is wrong with a pupil's picture that does not match the task's, said so that a pupil can
// act on it: the kind of mistake, the command in the program where it shows, and where a change
// of the program is known to make the picture match, that change. A change is offered only once
// the changed program has been drawn and matched by the task's own rule.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Bitmap.h"
#include "Finding.h"
#include "Message.h"
#include "PictureComparison.h"
#include "RunRecording.h"
#include "Task.h"

// In the order they are tried: the first that holds is the diagnosis.
enum class DiagnosisKind : std::uint8_t {
  NothingDrawn,
  Colour,
  Mirrored,
  Turned,
  Scaled,
  Shifted,
  Unfinished,
  Extra,
  LeavesTarget,
  Other,
};

// The kind's stable name in reports: "nothing-drawn", "colour", "mirrored", ...
const char* DiagnosisKindName(DiagnosisKind kind);

// The kind in a word or two of the reader's language, for a cell of a lesson's table of pupils
// and tasks.
Message DiagnosisKindWord(DiagnosisKind kind);

// A change of the source: the bytes from Begin to End (exclusive) become Text; Begin == End
// inserts. Place is where the change stands, for the editor and the report.
struct SourceEdit {
  FindingPlace Place;
  std::uint64_t Begin = 0;
  std::uint64_t End = 0;
  std::string Text;
};

struct Diagnosis {
  DiagnosisKind Kind = DiagnosisKind::Other;
  Message Text;                       // the main sentence, of at most fifteen words
  std::optional<Message> Note;        // what else there is to say
  std::optional<FindingPlace> Place;  // the command it speaks of; none for some kinds
  std::optional<FindingPlace> Turn;   // leaves-target: the turn before that command
  int Dx = 0, Dy = 0;  // shifted: > 0 where the pupil's picture lies too far right, too low
  int Degrees = 0;     // turned: the pupil's picture is the target's turned clockwise so far
  int Percent = 100;   // scaled: the pupil's size against the target's
  int Cell = -1;       // the ninth of the picture with most of the difference, -1 for none
  // What to write: the command at Place as it reads once changed (mirrored and scaled change
  // more places, this the first), or the command to put before Place (turned, and colour where
  // the c(...) also coloured right strokes); none for shifted, whose change leaves moves out.
  std::optional<std::string> Hint;
  // The whole change the diagnosis stands for, in source order: for mirrored, turned, scaled and
  // shifted it has been drawn and matched. Empty where there is none.
  std::vector<SourceEdit> Edits;
};

// What a diagnosis knows of the pupil's run. The recording must have been attached to the
// canvas the picture was drawn on and observed the same run.
struct DiagnosedRun {
  std::string_view Source;  // the source's bytes as the run read them
  const RunRecording& Recording;
  const TBitmap& Picture;
  // Draws a changed source alone, from a cleared picture with the task's move limit, as the
  // pupil's was drawn; nullopt (or an Exception) where it cannot be drawn. Called a few times at
  // most, only for the whole-picture kinds.
  std::function<std::optional<TBitmap>(std::string_view source)> Redraw;
};

// For a picture that does not match (difference.Matches false); the verdict is never changed.
Diagnosis Diagnose(const Task& task, const ComparisonTarget& target,
                   const PictureDifference& difference, const DiagnosedRun& run);

// The picture split into 3 x 3 cells, read row by row from the top left: the one with the most
// differing pixels; -1 where nothing differs.
int CellOfMost(const PictureDifference& difference, int height);

// The source with the edits made; edits in source order, none overlapping.
std::string ApplyEdits(std::string_view source, const std::vector<SourceEdit>& edits);
