// What every check of a diagnosis reads, worked out once: the task's settings and target, the
// difference found, the pupil's run and the pupil's ink. The checks, each a function over this,
// are tried in the order Diagnose gives.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Diagnosis.h"
#include "DistanceField.h"
#include "InkMask.h"

struct DiagnosisContext {
  const ComparisonSettings& Settings;
  const TBitmap& TargetPicture;
  const ComparisonTarget& Target;
  const PictureDifference& Difference;
  const DiagnosedRun& Run;
  InkMask PupilInk;
  std::uint64_t PupilInkCount = 0;

  const std::vector<RecordedCommand>& Commands() const { return Run.Recording.Commands(); }
  const std::vector<RecordedStroke>& Strokes() const { return Run.Recording.Strokes(); }
  int Width() const { return PupilInk.Width; }
  int Height() const { return PupilInk.Height; }
};

// Each check says its kind where it holds.
std::optional<Diagnosis> DiagnoseNothingDrawn(const DiagnosisContext& context);
std::optional<Diagnosis> DiagnoseColour(const DiagnosisContext& context);
// mirrored, turned, scaled and shifted, each confirmed by a run of the changed program.
std::optional<Diagnosis> DiagnoseWholePicture(const DiagnosisContext& context);
// unfinished, extra and leaves-target: the strokes walked in drawing order.
std::optional<Diagnosis> DiagnoseDrawnStrokes(const DiagnosisContext& context);
Diagnosis DiagnoseOther(const DiagnosisContext& context);

// The command's text as the pupil wrote it, for a message: its bytes from the word to the ")"
// where they stand on one line and are short, else its word.
std::string CommandText(std::string_view source, const RecordedCommand& command);
