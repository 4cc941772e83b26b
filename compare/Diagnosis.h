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
  std::optional<std::string> Hint;  // what to write at Place, where the change is one place
  std::vector<SourceEdit> Edits;    // the whole change the hint stands for, in source order
};

// What a diagnosis knows of the pupil's run.
struct DiagnosedRun {
  std::string_view Source;  // the source's bytes as the run read them
  const RunRecording& Recording;
  const TBitmap& Picture;
  // Draws a changed source alone, from a cleared picture with the task's move limit, as the
  // pupil's was drawn; nullopt where it cannot be drawn.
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
