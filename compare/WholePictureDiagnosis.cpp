// mirrored, turned, scaled and shifted: the whole picture transformed about the turtle's start.
// Each is searched for on the ink and holds only when the pupil's program, changed as its hint
// says, is drawn and matches by the task's own rule.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

#include "DiagnosisContext.h"
#include "Exception.h"
#include "InkSearch.h"
#include "ProgramEdits.h"
#include "StrokePixels.h"

namespace {

constexpr int kCentre = 350;
// A figure drawn turned or elsewhere is not the same pixels moved, since each move's end is
// cut to a whole pixel: the search widens the target beyond the task's tolerance.
constexpr int kSearchWidening = 3;
constexpr int kLongestShift = 150;
constexpr int kSmallestPercent = 50;
constexpr int kLargestPercent = 200;
// Each candidate tried costs a run: only the closest few are.
constexpr std::size_t kMostTried = 3;

// The kinds' transforms about the start, each given with its inverse: where a pupil's pixel
// lies on the target, and where a target's pixel lies on the pupil's picture.
InkPoint MirroredPoint(const InkPoint& point) {
  return {2 * kCentre - point.X, point.Y};
}

// Counterclockwise on the screen, whose y grows down.
auto TurnedCounterclockwise(int degrees) {
  return [degrees](const InkPoint& point) {
    const int dx = point.X - kCentre, dy = point.Y - kCentre;
    switch (degrees) {
      case 90:
        return InkPoint{kCentre + dy, kCentre - dx};
      case 180:
        return InkPoint{kCentre - dx, kCentre - dy};
      default:
        return InkPoint{kCentre - dy, kCentre + dx};
    }
  };
}

auto ScaledBy(double factor) {
  return [factor](const InkPoint& point) {
    const auto scaled = [factor](int at) {
      return kCentre + static_cast<int>(std::lround((at - kCentre) * factor));
    };
    return InkPoint{scaled(point.X), scaled(point.Y)};
  };
}

auto MovedBy(int dx, int dy) {
  return [dx, dy](const InkPoint& point) { return InkPoint{point.X + dx, point.Y + dy}; };
}

struct Candidate {
  std::uint64_t Off;  // pixels off the other's own ink
  int Value;          // degrees, percent
  int Dx = 0, Dy = 0;
  std::size_t NotWhole = 0;  // scaled: the moves it would give a length that is not whole
};

// A target's moves have whole lengths, so the pupil's scaled by the right percent come out
// whole: of two scales that lie as close on the ink, that one is the pupil's.
std::size_t LengthsNotWhole(const std::vector<RecordedCommand>& commands, int percent) {
  std::size_t count = 0;
  for (const RecordedCommand& command : commands) {
    if (command.Kind != CommandWord::Forward || command.Numbers.empty()) continue;
    const RecordedNumber& length = command.Numbers.front();
    count += length.Read && (std::int64_t{length.Value} * 100) % percent != 0;
  }
  return count;
}

class WholePicture {
 public:
  explicit WholePicture(const DiagnosisContext& context)
      : context_(context),
        pupilNear_(context.PupilInk),
        search_(context.PupilInk, pupilNear_, context.Target.Ink(), context.Target.Near(),
                context.Settings.Tolerance + kSearchWidening,
                static_cast<std::uint64_t>(context.Settings.Allowance)) {}

  std::optional<Diagnosis> Mirrored() const;
  std::optional<Diagnosis> Turned() const;
  std::optional<Diagnosis> Scaled() const;
  std::optional<Diagnosis> Shifted() const;
  bool FirstStrokeOnTarget() const;

 private:
  // The candidates that pass the search, closest first, as many as are tried.
  std::vector<Candidate> Closest(std::vector<Candidate> candidates) const {
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
      return std::tuple(a.NotWhole, a.Off, std::abs(a.Dx) + std::abs(a.Dy)) <
             std::tuple(b.NotWhole, b.Off, std::abs(b.Dx) + std::abs(b.Dy));
    });
    if (candidates.size() > kMostTried) candidates.resize(kMostTried);
    return candidates;
  }
  // Whether the program with the edits made, drawn, matches: a change that cannot be drawn (a
  // temporary file that cannot be written) is no hint.
  bool Matches(const std::vector<SourceEdit>& edits) const {
    if (edits.empty() || !context_.Run.Redraw) return false;
    std::optional<TBitmap> redrawn;
    try {
      redrawn = context_.Run.Redraw(ApplyEdits(context_.Run.Source, edits));
    } catch (const Exception&) {
      return false;
    }
    return redrawn && redrawn->Width() == context_.Width() &&
           redrawn->Height() == context_.Height() && context_.Target.Compare(*redrawn).Matches;
  }
  const RecordedCommand* First(CommandWord kind, CommandWord other) const {
    for (const RecordedCommand& command : context_.Commands()) {
      if (command.Kind == kind || command.Kind == other) return &command;
    }
    return nullptr;
  }

  const DiagnosisContext& context_;
  DistanceField pupilNear_;
  InkSearch search_;
};

Diagnosis Found(DiagnosisKind kind, Message text, Message note, const RecordedCommand& at,
                std::optional<std::string> hint, std::vector<SourceEdit> edits) {
  Diagnosis diagnosis;
  diagnosis.Kind = kind;
  diagnosis.Text = std::move(text);
  diagnosis.Note = std::move(note);
  diagnosis.Place = at.Place;
  diagnosis.Hint = std::move(hint);
  diagnosis.Edits = std::move(edits);
  return diagnosis;
}

std::optional<Diagnosis> WholePicture::Mirrored() const {
  const RecordedCommand* turn = First(CommandWord::Left, CommandWord::Right);
  if (!turn || !search_.BothWays(MirroredPoint, MirroredPoint)) return std::nullopt;
  std::optional<std::vector<SourceEdit>> edits =
      TurnsSwapped(context_.Run.Source, context_.Commands());
  if (!edits || !Matches(*edits)) return std::nullopt;
  const bool left = turn->Kind == CommandWord::Left;
  std::string hint = EditedCommandText(context_.Run.Source, *turn, *edits);
  return Found(DiagnosisKind::Mirrored,
               left ? Msg("The picture is mirrored: where you turn left, turn right.")
                    : Msg("The picture is mirrored: where you turn right, turn left."),
               Msg("Swap every l for ri and every ri for l."), *turn, std::move(hint),
               std::move(*edits));
}

std::optional<Diagnosis> WholePicture::Turned() const {
  if (context_.Commands().empty()) return std::nullopt;
  std::vector<Candidate> passing;
  for (const int degrees : {90, 180, 270}) {
    // The pupil's picture turned back counterclockwise lies on the target's.
    const auto back = TurnedCounterclockwise(degrees);
    const auto forth = TurnedCounterclockwise(360 - degrees);
    if (search_.BothWays(back, forth)) passing.push_back({search_.PixelsOff(back, forth), degrees});
  }
  const RecordedCommand& first = context_.Commands().front();
  for (const Candidate& candidate : Closest(passing)) {
    // The turn that undoes the pupil's: back counterclockwise.
    const std::string turn = candidate.Value == 90    ? "l(90)"
                             : candidate.Value == 180 ? "ri(180)"
                                                      : "ri(90)";
    std::vector<SourceEdit> edits{InsertedBefore(context_.Run.Source, first, turn)};
    if (!Matches(edits)) continue;
    Message text = candidate.Value == 90    ? Msg("Your picture is turned by 90° to the right: "
                                                     "begin with {hint}.")
                   : candidate.Value == 180 ? Msg("Your picture is upside down: begin with {hint}.")
                                            : Msg("Your picture is turned by 90° to the left: "
                                                  "begin with {hint}.");
    Diagnosis diagnosis = Found(DiagnosisKind::Turned, std::move(text.With("hint", turn)),
                                Msg("Then the turtle sets off the same way as in the target."),
                                first, turn, std::move(edits));
    diagnosis.Degrees = candidate.Value;
    return diagnosis;
  }
  return std::nullopt;
}

std::optional<Diagnosis> WholePicture::Scaled() const {
  std::vector<Candidate> passing;
  for (int percent = kSmallestPercent; percent <= kLargestPercent; ++percent) {
    if (percent == 100) continue;
    const auto back = ScaledBy(100.0 / percent);
    const auto forth = ScaledBy(percent / 100.0);
    if (search_.BothWays(back, forth)) {
      passing.push_back({search_.PixelsOff(back, forth), percent, 0, 0,
                         LengthsNotWhole(context_.Commands(), percent)});
    }
  }
  for (const Candidate& candidate : Closest(passing)) {
    std::vector<SourceEdit> edits =
        MovesScaled(context_.Run.Source, context_.Commands(), candidate.Value);
    if (!Matches(edits)) continue;
    // The first move the hint rewrites is the place it speaks of.
    const RecordedCommand* move = nullptr;
    for (const RecordedCommand& command : context_.Commands()) {
      if (command.SourceBegin <= edits.front().Begin && edits.front().Begin < command.SourceEnd) {
        move = &command;
        break;
      }
    }
    if (!move) continue;
    const bool smaller = candidate.Value < 100;
    const std::string hint = EditedCommandText(context_.Run.Source, *move, edits);
    Message text =
        smaller ? Msg("Your picture is {difference} percent smaller: write {hint} instead of "
                      "{command}.")
                : Msg("Your picture is {difference} percent larger: write {hint} instead of "
                      "{command}.");
    text.With("difference", std::abs(candidate.Value - 100))
        .With("hint", hint)
        .With("command", CommandText(context_.Run.Source, *move));
    Diagnosis diagnosis =
        Found(DiagnosisKind::Scaled, std::move(text),
              smaller ? Msg("Every move is too short by as much: make each f longer.")
                      : Msg("Every move is too long by as much: make each f shorter."),
              *move, hint, std::move(edits));
    diagnosis.Percent = candidate.Value;
    return diagnosis;
  }
  return std::nullopt;
}

Message ShiftedText(int dx, int dy) {
  Message text;
  if (dy == 0) {
    text = dx > 0 ? Msg("Your picture lies {x} px too far right.")
                  : Msg("Your picture lies {x} px too far left.");
  } else if (dx == 0) {
    text = dy > 0 ? Msg("Your picture lies {y} px too low.")
                  : Msg("Your picture lies {y} px too high.");
  } else if (dx > 0) {
    text = dy > 0 ? Msg("Your picture lies {x} px too far right and {y} px too low.")
                  : Msg("Your picture lies {x} px too far right and {y} px too high.");
  } else {
    text = dy > 0 ? Msg("Your picture lies {x} px too far left and {y} px too low.")
                  : Msg("Your picture lies {x} px too far left and {y} px too high.");
  }
  return text.With("x", std::abs(dx)).With("y", std::abs(dy));
}

std::optional<Diagnosis> WholePicture::Shifted() const {
  const std::vector<RecordedCommand>& commands = context_.Commands();
  const std::vector<RecordedStroke>& strokes = context_.Strokes();
  if (strokes.empty()) return std::nullopt;
  // Named only where the pupil moved before the first line: leaving those moves out is the
  // hint, and without them a line begins where the turtle starts.
  const std::size_t firstLine = strokes.front().Command;
  const auto moved = std::find_if(
      commands.begin(), commands.begin() + firstLine,
      [](const RecordedCommand& command) { return command.Kind == CommandWord::Forward; });
  if (moved == commands.begin() + firstLine) return std::nullopt;
  std::vector<Candidate> passing;
  for (int dy = -kLongestShift; dy <= kLongestShift; ++dy) {
    for (int dx = -kLongestShift; dx <= kLongestShift; ++dx) {
      if (dx == 0 && dy == 0) continue;
      const auto back = MovedBy(-dx, -dy);
      const auto forth = MovedBy(dx, dy);
      if (search_.BothWays(back, forth)) {
        passing.push_back({search_.PixelsOff(back, forth), 0, dx, dy});
      }
    }
  }
  // The hint is the same for every translation: it holds or not.
  if (passing.empty()) return std::nullopt;
  std::optional<std::vector<SourceEdit>> edits =
      MovesLeftOut(context_.Run.Source, commands, firstLine);
  if (!edits || !Matches(*edits)) return std::nullopt;
  const Candidate best = Closest(std::move(passing)).front();
  Diagnosis diagnosis =
      Found(DiagnosisKind::Shifted, ShiftedText(best.Dx, best.Dy),
            Msg("Leave out the moves before the pen goes down: then it starts where the turtle "
                "stands."),
            *moved, std::nullopt, std::move(*edits));
  diagnosis.Dx = best.Dx;
  diagnosis.Dy = best.Dy;
  return diagnosis;
}

bool WholePicture::FirstStrokeOnTarget() const {
  if (context_.Strokes().empty()) return false;
  StrokePixels pixels(context_.Width(), context_.Height());
  std::uint64_t off = 0;
  pixels.ForEach(context_.Strokes().front().Stroke, [&](std::size_t at) {
    off += context_.Target.Near().Within(at, context_.Settings.Tolerance) ? 0 : 1;
  });
  return off <= static_cast<std::uint64_t>(context_.Settings.Allowance);
}

}  // namespace

std::optional<Diagnosis> DiagnoseWholePicture(const DiagnosisContext& context) {
  const WholePicture whole(context);
  // A figure both mirrored and turned (a square) is mirrored where it sets off on the target.
  if (std::optional<Diagnosis> mirrored = whole.Mirrored()) {
    if (whole.FirstStrokeOnTarget()) return mirrored;
    if (std::optional<Diagnosis> turned = whole.Turned()) return turned;
    return mirrored;
  }
  if (std::optional<Diagnosis> turned = whole.Turned()) return turned;
  if (std::optional<Diagnosis> scaled = whole.Scaled()) return scaled;
  return whole.Shifted();
}
