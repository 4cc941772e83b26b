// A pupil's program drawn alone, as the page and turtle-render --compare draw it, with its run
// recorded for a diagnosis; changed programs are drawn the same way.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Diagnosis.h"
#include "RunRecording.h"
#include "SourceMap.h"
#include "TempFolder.h"
#include "TestHost.h"
#include "TurtleRun.h"

// From white, with the pen as Clear leaves it, under the move limit.
inline TBitmap DrawWithMoveLimit(const std::string& program, std::int32_t moveLimit,
                                 const TurtleRunWatch& watch = {},
                                 RunRecording* recording = nullptr) {
  TempFolder folder;
  WriteBytes(folder / "program.txt", program);
  TestHost host;
  host.moveLimit = moveLimit;
  if (recording) recording->Attach(host.canvas);
  RunTurtleProgram({folder / "program.txt", folder / "data.txt"}, host, nullptr, watch);
  return host.bitmap;
}

class RecordedRun {
 public:
  RecordedRun(std::string program, std::int32_t moveLimit)
      : source_(std::move(program)),
        moveLimit_(moveLimit),
        picture_(DrawWithMoveLimit(source_, moveLimit, {&map_, &recording_}, &recording_)) {}
  RecordedRun(const RecordedRun&) = delete;
  RecordedRun& operator=(const RecordedRun&) = delete;

  const RunRecording& Recording() const { return recording_; }
  const TBitmap& Picture() const { return picture_; }
  DiagnosedRun Diagnosed() const {
    return {source_, recording_, picture_, [limit = moveLimit_](std::string_view changed) {
              return std::optional<TBitmap>(DrawWithMoveLimit(std::string(changed), limit));
            }};
  }

 private:
  std::string source_;
  std::int32_t moveLimit_;
  SourceMap map_;
  RunRecording recording_{map_};
  TBitmap picture_;
};
