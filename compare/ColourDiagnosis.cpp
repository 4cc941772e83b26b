// colour: where colour counts, the shapes match but a colour does not. The first stroke whose
// own pixels show a colour the target does not have there, and the c(...) that set it.
#include <map>

#include "DiagnosisContext.h"
#include "ProgramEdits.h"
#include "StrokePixels.h"

namespace {

// Beyond this a target's pixel is not looked for around a pupil's: a stroke's colour is told
// by the pixels that lie on or beside the target's.
constexpr int kFarthestColourLook = 8;

bool ShapesMatch(const DiagnosisContext& context) {
  const DistanceField pupilNear(context.PupilInk);
  const InkMask& target = context.Target.Ink();
  const DistanceField& targetNear = context.Target.Near();
  const int tolerance = context.Settings.Tolerance;
  const auto allowance = static_cast<std::uint64_t>(context.Settings.Allowance);
  std::uint64_t extra = 0, missing = 0;
  for (std::size_t at = 0; at < target.Ink.size(); ++at) {
    extra += context.PupilInk.Ink[at] && !targetNear.Within(at, tolerance);
    missing += target.Ink[at] && !pupilNear.Within(at, tolerance);
  }
  return extra <= allowance && missing <= allowance;
}

// The colour of the target's ink nearest the pixel, if any lies close.
std::optional<TColor> TargetColourNear(const DiagnosisContext& context, std::size_t at) {
  const int x = static_cast<int>(at % context.Width()), y = static_cast<int>(at / context.Width());
  const int reach =
      std::min(kFarthestColourLook, context.Settings.Tolerance + context.Settings.WidestPen);
  std::optional<TColor> nearest;
  int best = INT32_MAX;
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const int tx = x + dx, ty = y + dy;
      if (tx < 0 || ty < 0 || tx >= context.Width() || ty >= context.Height()) continue;
      if (dx * dx + dy * dy >= best || !context.Target.Ink().At(tx, ty)) continue;
      best = dx * dx + dy * dy;
      nearest = context.TargetPicture.Pixel(tx, ty);
    }
  }
  return nearest;
}

enum class StrokeColour { Unseen, Right, Wrong };

struct Judged {
  std::vector<StrokeColour> Strokes;
  std::optional<std::size_t> FirstWrong;
  TColor Wanted = clBlack;  // the target's colour where the first wrong stroke lies
};

// Each stroke by its pixels that still show its colour: wrong where more than the allowance of
// them, or most, are not the target's colour there.
Judged JudgeStrokes(const DiagnosisContext& context) {
  Judged judged;
  StrokePixels pixels(context.Width(), context.Height());
  const auto allowance = static_cast<std::uint64_t>(context.Settings.Allowance);
  for (const RecordedStroke& recorded : context.Strokes()) {
    std::uint64_t shown = 0, wrong = 0;
    std::map<TColor, std::uint64_t> wanted;
    const bool read = pixels.ForEach(recorded.Stroke, [&](std::size_t at) {
      const int x = static_cast<int>(at % context.Width());
      const int y = static_cast<int>(at / context.Width());
      if (context.Run.Picture.Pixel(x, y) != recorded.Stroke.Color) return;
      ++shown;
      if (!context.Difference.ExtraAt(x, y)) return;
      ++wrong;
      if (!judged.FirstWrong) {
        if (const std::optional<TColor> colour = TargetColourNear(context, at)) ++wanted[*colour];
      }
    });
    if (!read) break;
    const bool isWrong = wrong > allowance || (shown > 0 && 2 * wrong > shown);
    judged.Strokes.push_back(isWrong     ? StrokeColour::Wrong
                             : shown > 0 ? StrokeColour::Right
                                         : StrokeColour::Unseen);
    if (isWrong && !judged.FirstWrong && !wanted.empty()) {
      judged.FirstWrong = judged.Strokes.size() - 1;
      judged.Wanted = std::max_element(wanted.begin(), wanted.end(), [](auto& a, auto& b) {
                        return a.second < b.second;
                      })->first;
    }
  }
  return judged;
}

std::string ColourCommand(TColor colour) {
  return "c(" + std::to_string(colour & 0xFF) + "," + std::to_string((colour >> 8) & 0xFF) + "," +
         std::to_string((colour >> 16) & 0xFF) + ")";
}

}  // namespace

std::optional<Diagnosis> DiagnoseColour(const DiagnosisContext& context) {
  if (!context.Settings.ColourCounts || !ShapesMatch(context)) return std::nullopt;
  const Judged judged = JudgeStrokes(context);
  if (!judged.FirstWrong) return std::nullopt;
  const std::vector<RecordedCommand>& commands = context.Commands();
  const std::vector<RecordedStroke>& strokes = context.Strokes();
  const std::size_t wrongCommand = strokes[*judged.FirstWrong].Command;
  // The c(...) in effect for that stroke, and whether it coloured a right stroke too.
  std::optional<std::size_t> setter;
  for (std::size_t i = 0; i < wrongCommand; ++i) {
    if (commands[i].Kind == CommandWord::Colour) setter = i;
  }
  bool colouredRight = false;
  for (std::size_t j = 0; j < strokes.size(); ++j) {
    const std::size_t command = strokes[j].Command;
    bool sameSetter = setter ? command > *setter : true;
    for (std::size_t i = setter ? *setter + 1 : 0; sameSetter && i < command; ++i) {
      sameSetter = commands[i].Kind != CommandWord::Colour;
    }
    colouredRight = colouredRight || (sameSetter && judged.Strokes[j] == StrokeColour::Right);
  }
  const std::string hint = ColourCommand(judged.Wanted);
  Diagnosis diagnosis;
  diagnosis.Kind = DiagnosisKind::Colour;
  diagnosis.Note = Msg("The shape is right; only a colour differs.");
  diagnosis.Hint = hint;
  std::optional<SourceEdit> replaced;
  if (setter && !colouredRight)
    replaced = CommandReplaced(context.Run.Source, commands[*setter], hint);
  if (replaced) {
    diagnosis.Text = Msg("This colour is not the target's: write {hint}.").With("hint", hint);
    diagnosis.Place = commands[*setter].Place;
    diagnosis.Edits.push_back(std::move(*replaced));
  } else {
    diagnosis.Text =
        Msg("From here on the colour is not the target's: write {hint} before this command.")
            .With("hint", hint);
    diagnosis.Place = commands[wrongCommand].Place;
    diagnosis.Edits.push_back(InsertedBefore(context.Run.Source, commands[wrongCommand], hint));
  }
  return diagnosis;
}
