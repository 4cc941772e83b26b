// The order in which a diagnosis's kinds are tried, and what they share: the kinds' names, the
// ninth of the picture with most of a difference, a command's text, and edits applied.
#include "Diagnosis.h"

#include <algorithm>
#include <array>

#include "DiagnosisContext.h"
#include "DiagnosisMessages.h"

namespace {

constexpr std::size_t kLongestCommandText = 40;

std::uint64_t CountInk(const InkMask& ink) {
  return static_cast<std::uint64_t>(std::count(ink.Ink.begin(), ink.Ink.end(), 1));
}

}  // namespace

const char* DiagnosisKindName(DiagnosisKind kind) {
  switch (kind) {
    case DiagnosisKind::NothingDrawn:
      return "nothing-drawn";
    case DiagnosisKind::Colour:
      return "colour";
    case DiagnosisKind::Mirrored:
      return "mirrored";
    case DiagnosisKind::Turned:
      return "turned";
    case DiagnosisKind::Scaled:
      return "scaled";
    case DiagnosisKind::Shifted:
      return "shifted";
    case DiagnosisKind::Unfinished:
      return "unfinished";
    case DiagnosisKind::Extra:
      return "extra";
    case DiagnosisKind::LeavesTarget:
      return "leaves-target";
    case DiagnosisKind::Other:
      break;
  }
  return "other";
}

Message DiagnosisKindWord(DiagnosisKind kind) {
  // TRANSLATORS: a diagnosis in a word or two, in a cell of a table of pupils and tasks.
  switch (kind) {
    case DiagnosisKind::NothingDrawn:
      return Msg("nothing drawn");
    case DiagnosisKind::Colour:
      return Msg("colour");
    case DiagnosisKind::Mirrored:
      return Msg("mirrored");
    case DiagnosisKind::Turned:
      return Msg("turned");
    case DiagnosisKind::Scaled:
      return Msg("scaled");
    case DiagnosisKind::Shifted:
      return Msg("shifted");
    case DiagnosisKind::Unfinished:
      return Msg("unfinished");
    case DiagnosisKind::Extra:
      return Msg("extra strokes");
    case DiagnosisKind::LeavesTarget:
      return Msg("off the target");
    case DiagnosisKind::Other:
      break;
  }
  return Msg("another difference");
}

int CellOfMost(const PictureDifference& difference, int height) {
  std::array<std::uint64_t, 9> counts{};
  for (int y = 0; y < height; ++y) {
    const int row = std::min(2, y * 3 / height);
    for (int x = 0; x < difference.Width; ++x) {
      if (difference.MissingAt(x, y) || difference.ExtraAt(x, y)) {
        ++counts[row * 3 + std::min(2, x * 3 / difference.Width)];
      }
    }
  }
  const auto most = std::max_element(counts.begin(), counts.end());
  return *most == 0 ? -1 : static_cast<int>(most - counts.begin());
}

std::string ApplyEdits(std::string_view source, const std::vector<SourceEdit>& edits) {
  std::string result;
  std::uint64_t copied = 0;
  for (const SourceEdit& edit : edits) {
    const std::uint64_t begin = std::clamp<std::uint64_t>(edit.Begin, copied, source.size());
    result.append(source.substr(copied, begin - copied));
    result += edit.Text;
    copied = std::clamp<std::uint64_t>(edit.End, begin, source.size());
  }
  result.append(source.substr(copied));
  return result;
}

std::string CommandText(std::string_view source, const RecordedCommand& command) {
  const std::uint64_t end = std::min<std::uint64_t>(command.SourceEnd, source.size());
  if (command.SourceBegin < end) {
    const std::string_view text = source.substr(command.SourceBegin, end - command.SourceBegin);
    if (text.size() <= kLongestCommandText && text.find('\n') == std::string_view::npos) {
      return std::string(text);
    }
  }
  if (command.SourceBegin >= source.size()) return {};
  if (command.WordInSource)
    return std::string(source.substr(command.SourceBegin, command.WordLength));
  // A word the run joined from several places ("fd 100" then "ri" on the next line): what its
  // first line holds from where it begins, which is what the pupil sees there.
  std::string_view line = source.substr(command.SourceBegin, kLongestCommandText);
  line = line.substr(0, std::min(line.find('\n'), line.size()));
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) {
    line.remove_suffix(1);
  }
  return std::string(line);
}

namespace {

// other: where most of the difference lies, where the pictures can be compared at all.
Diagnosis Other(const PictureDifference& difference, int height, bool comparable) {
  Diagnosis diagnosis;
  diagnosis.Kind = DiagnosisKind::Other;
  if (comparable) diagnosis.Cell = CellOfMost(difference, height);
  diagnosis.Text = diagnosis.Cell < 0 ? Msg("Your picture differs from the target.")
                                      : Msg("Your picture differs from the target most {where}.")
                                            .WithPhrase("where", WhereInPicture(diagnosis.Cell));
  return diagnosis;
}

}  // namespace

Diagnosis DiagnoseOther(const DiagnosisContext& context) {
  return Other(context.Difference, context.Height(), true);
}

Diagnosis Diagnose(const Task& task, const ComparisonTarget& target,
                   const PictureDifference& difference, const DiagnosedRun& run) {
  DiagnosisContext context{task.Settings, task.Target, target, difference, run, InkOf(run.Picture)};
  // Only a picture of the target's size can be compared, or walked stroke by stroke with it.
  if (run.Picture.Width() != task.Target.Width() || run.Picture.Height() != task.Target.Height() ||
      difference.Width != task.Target.Width() ||
      difference.Pixels.size() != context.PupilInk.Ink.size()) {
    return Other(difference, task.Target.Height(), false);
  }
  context.PupilInkCount = CountInk(context.PupilInk);
  if (auto found = DiagnoseNothingDrawn(context)) return *found;
  // Past the strokes a recording keeps, the strokes cannot say where a mistake lies.
  if (run.Recording.TooManyStrokes()) return DiagnoseOther(context);
  for (const auto check : {DiagnoseColour, DiagnoseWholePicture, DiagnoseDrawnStrokes}) {
    if (auto found = check(context)) return *found;
  }
  return DiagnoseOther(context);
}
