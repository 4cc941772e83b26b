// nothing-drawn: no ink at all, and why, as the check tells it: the move limit, no move, the
// pen never down, moves of length 0, a white pen, or lines drawn off the picture.
#include <algorithm>

#include "DiagnosisContext.h"

namespace {

Diagnosis NothingDrawn(Message text, std::optional<FindingPlace> place = std::nullopt) {
  Diagnosis diagnosis;
  diagnosis.Kind = DiagnosisKind::NothingDrawn;
  diagnosis.Text = std::move(text);
  diagnosis.Place = place;
  return diagnosis;
}

// Whether the pen draws when command `index` is carried out: the run starts with it up.
bool PenDownAt(const std::vector<RecordedCommand>& commands, std::size_t index) {
  return index > 0 && commands[index - 1].PenDownAfter;
}

}  // namespace

std::optional<Diagnosis> DiagnoseNothingDrawn(const DiagnosisContext& context) {
  if (context.PupilInkCount > 0) return std::nullopt;
  const RunRecording& recording = context.Run.Recording;
  if (recording.StoppedByMoveLimit() && recording.MoveLimit() <= 0) {
    return NothingDrawn(Msg("The move limit is {number}, so nothing is drawn: make it more than 0.")
                            .With("number", recording.MoveLimit()));
  }
  const std::vector<RecordedCommand>& commands = context.Commands();
  const auto isMove = [](const RecordedCommand& command) {
    return command.Kind == CommandWord::Forward;
  };
  const auto firstMove = std::find_if(commands.begin(), commands.end(), isMove);
  if (firstMove == commands.end()) {
    Diagnosis diagnosis =
        NothingDrawn(Msg("Nothing is drawn: the program has no f, so the turtle never moves."));
    diagnosis.Note = Msg("f(100) draws a line 100 pixels long.");
    return diagnosis;
  }
  std::optional<std::size_t> firstDrawingMove;
  for (std::size_t i = 0; i < commands.size() && !firstDrawingMove; ++i) {
    if (isMove(commands[i]) && PenDownAt(commands, i)) firstDrawingMove = i;
  }
  if (!firstDrawingMove) {
    Diagnosis diagnosis = NothingDrawn(
        Msg("The pen is up: put it down with p(1) before the first f."), firstMove->Place);
    diagnosis.Note = Msg("The turtle starts with its pen up, so nothing is drawn.");
    return diagnosis;
  }
  const std::vector<RecordedStroke>& strokes = context.Strokes();
  const auto hasLength = [](const RecordedStroke& stroke) {
    return stroke.Stroke.From != stroke.Stroke.To;
  };
  const auto firstLine = std::find_if(strokes.begin(), strokes.end(), hasLength);
  if (firstLine == strokes.end()) {
    return NothingDrawn(Msg("Nothing is drawn: every move is f(0). Give it a length, e.g. f(100)."),
                        commands[*firstDrawingMove].Place);
  }
  const bool allWhite = std::all_of(strokes.begin(), strokes.end(), [&](const RecordedStroke& s) {
    return !hasLength(s) || s.Stroke.Color == clWhite;
  });
  if (allWhite) {
    // The colour command that made the pen white before the first line, if the program has one.
    std::optional<FindingPlace> white;
    for (std::size_t i = 0; i < firstLine->Command; ++i) {
      if (commands[i].Kind == CommandWord::Colour) white = commands[i].Place;
    }
    return NothingDrawn(
        Msg("Nothing was drawn: the pen is white, like the picture. Choose a colour, e.g. "
            "c(0,0,0)."),
        white);
  }
  Diagnosis diagnosis =
      NothingDrawn(Msg("Nothing is drawn on the picture: the turtle draws outside it."),
                   commands[firstLine->Command].Place);
  diagnosis.Note = Msg("The picture is 700 × 700 pixels, and the turtle starts in its middle.");
  return diagnosis;
}
