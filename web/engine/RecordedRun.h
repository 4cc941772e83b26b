// The page's last run drawn to be judged against a task: its source's bytes, where each byte of
// its command file came from, and what each command drew, as a diagnosis of its picture reads
// them. A picture that no recorded run drew alone from Clear has none.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Canvas.h"
#include "RunRecording.h"
#include "SourceMap.h"
#include "TurtleRun.h"

class RecordedRun {
 public:
  // Starts recording a run of the source on the canvas; the watch is the run's. The canvas
  // reports its strokes to the recording until Detach.
  TurtleRunWatch Start(std::string_view source, TCanvas& canvas);
  // The canvas stops reporting its strokes: the run has ended. What was recorded stays.
  static void Detach(TCanvas& canvas) { canvas.OnStroke = nullptr; }
  // The picture is no longer the recorded run's alone.
  void Forget();

  bool Recorded() const { return recording_.has_value(); }
  std::string_view Source() const { return source_; }
  const RunRecording& Recording() const { return *recording_; }

 private:
  std::string source_;
  SourceMap map_;
  std::optional<RunRecording> recording_;
};

// The run that drew the page's own picture, when it was recorded.
RecordedRun& ThePageRun();
