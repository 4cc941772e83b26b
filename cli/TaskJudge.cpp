#include "TaskJudge.h"

#include <algorithm>
#include <cstring>

#include "CheckHost.h"
#include "ClassResults.h"
#include "Exception.h"
#include "OutputFile.h"
#include "ProgramCheck.h"
#include "RendererHost.h"
#include "RunRecording.h"
#include "SourceBytes.h"
#include "TurtleRun.h"

namespace {

// A diagnosis reads the whole source, to change it; a source larger than a pupil ever writes
// gets one that changes nothing.
constexpr std::uint64_t kLargestDiagnosedSource = std::uint64_t{16} << 20;

// The source's bytes, read back after its run; nullopt where it is no regular file (a pipe can
// be read only once) or is too large.
std::optional<std::string> SourceText(const std::string& source) {
  const SourceBytes bytes(source);
  if (!bytes.Available() || bytes.Size() > kLargestDiagnosedSource) return std::nullopt;
  std::string text = bytes.Read(0, static_cast<std::size_t>(bytes.Size()));
  if (text.size() != bytes.Size()) return std::nullopt;
  return text;
}

}  // namespace

ProgramJudgement JudgementOf(const Judged& judged) {
  return {judged.Difference.Matches, judged.Difference.Missing + judged.Difference.Extra};
}

SourceLineLookup LinesOf(const std::optional<std::string>& text) {
  if (!text) return {};
  return [&text = *text](std::uint64_t line) -> std::optional<std::string> {
    std::size_t start = 0;
    for (std::uint64_t at = 1; at < line; ++at) {
      start = text.find('\n', start);
      if (start == std::string::npos) return std::nullopt;
      ++start;
    }
    const std::size_t end = std::min(text.find('\n', start), text.size());
    return text.substr(start, end - start);
  };
}

void WriteWhole(const std::string& path, std::string_view text) {
  TOutputFile file(path);
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t piece = std::min(TOutputFile::kBufferSize, text.size() - at);
    std::memcpy(file.Reserve(piece), text.data() + at, piece);
    file.Commit(piece);
    at += piece;
  }
  file.Close();
}

// Counts a check's findings, for the class's page and results, and keeps the first of them for
// the pupil's feedback.
class TaskJudge::FindingCounter : public FindingSink {
 public:
  void Add(const Finding& finding) override {
    if (++count_ <= ClassResults::kShownFindings) shown_.push_back(finding);
  }
  std::uint64_t Count() const { return count_; }
  std::vector<Finding> Shown() && { return std::move(shown_); }

 private:
  std::uint64_t count_ = 0;
  std::vector<Finding> shown_;
};

TaskJudge::TaskJudge(Task task, const CompareFiles& files)
    : task_(std::move(task)), target_(task_.Target, task_.Settings), files_(files) {}

Judged TaskJudge::Judge(const std::string& source, bool countFindings,
                        std::optional<std::string> text, bool diagnose) {
  RunRecording recording(map_);
  ::Judged judged{DrawAlone(source, files_.CommandFile, &recording), {}, {},
                  text ? std::move(text) : SourceText(source),       0,  {}};
  judged.Difference = target_.Compare(judged.Picture);
  if (diagnose && !judged.Difference.Matches) {
    // The verdict stands without a diagnosis that could not be made (no memory for it).
    try {
      judged.Found = Diagnosed(judged.Difference, recording, judged.Picture, judged.Text);
    } catch (const Exception&) {
    }
  }
  if (countFindings) {
    FindingCounter counter = CountFindings(source);
    judged.Findings = counter.Count();
    judged.ShownFindings = std::move(counter).Shown();
  }
  return judged;
}

Diagnosis TaskJudge::Diagnosed(const PictureDifference& difference, const RunRecording& recording,
                               const TBitmap& picture, const std::optional<std::string>& text) {
  // A source that could not be read back cannot be changed, so no change is confirmed.
  const auto redraw = [&](std::string_view changed) -> std::optional<TBitmap> {
    if (!text) return std::nullopt;
    try {
      WriteWhole(files_.ChangedSource, changed);
      return DrawAlone(files_.ChangedSource, files_.ChangedCommandFile, nullptr);
    } catch (const Exception&) {
      return std::nullopt;
    }
  };
  return Diagnose(
      task_, target_, difference,
      {text ? std::string_view(*text) : std::string_view(), recording, picture, redraw});
}

// The source's picture on its own: from white, with the pen as Clear leaves it, and the task's
// move limit; recorded where a recording is given.
TBitmap TaskJudge::DrawAlone(const std::string& source, const std::string& commandFile,
                             RunRecording* recording) {
  RendererHost host(task_.MoveLimit, nullptr);
  TurtleRunWatch watch;
  if (recording) {
    recording->Attach(host.Canvas());
    watch = {&map_, recording};
  }
  RunTurtleProgram({source, commandFile, DefaultWriteFunction(), CommandFileLimitFor(source)}, host,
                   nullptr, watch);
  return host.Bitmap();
}

// The check's findings of the source, run alone as it was drawn.
TaskJudge::FindingCounter TaskJudge::CountFindings(const std::string& source) {
  FindingCounter counter;
  CheckHost host(task_.MoveLimit);
  ProgramCheck check(source, map_, counter);
  RunTurtleProgram(
      {source, files_.CommandFile, DefaultWriteFunction(), CommandFileLimitFor(source)}, host,
      nullptr, {&map_, &check});
  check.Finish();
  return counter;
}
