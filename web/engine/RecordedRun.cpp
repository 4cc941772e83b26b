#include "RecordedRun.h"

TurtleRunWatch RecordedRun::Start(std::string_view source, TCanvas& canvas) {
  Forget();
  source_.assign(source);
  recording_.emplace(map_);
  // A recording chains onto whoever listened before: none is left from an earlier run.
  Detach(canvas);
  recording_->Attach(canvas);
  return {&map_, &*recording_};
}

void RecordedRun::Forget() {
  recording_.reset();
  map_.Clear();
  source_.clear();
}

RecordedRun& ThePageRun() {
  static RecordedRun run;
  return run;
}
