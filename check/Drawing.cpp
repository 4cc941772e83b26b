// What the run drew: the first move off the picture, and why nothing is drawn (the pen up, or
// white, or no move at all).
#include <algorithm>

#include "CheckText.h"
#include "Checks.h"
#include "RunContext.h"

namespace {

constexpr std::int64_t kPicture = 700;

}  // namespace

// A forward move: whether its stroke, widened by half the pen's width, reaches the picture.
void FollowDrawing(CheckContext& cx, const RunContext& run) {
  const TPoint to = run.Canvas.PenPos();
  const TPoint from = cx.LastPosition;
  cx.LastPosition = to;
  if (!cx.FirstMove) cx.FirstMove = cx.CommandSpan(cx.WordOffset);
  const TPen& pen = run.Canvas.Pen;
  if (pen.Style == psClear) return;
  ++cx.DrawingMoves;
  if (from == to) return;
  const std::int64_t half = std::max(pen.Width(), 1) / 2 + 1;
  const bool outside = std::max<std::int64_t>(from.X, to.X) + half < 0 ||
                       std::min<std::int64_t>(from.X, to.X) - half >= kPicture ||
                       std::max<std::int64_t>(from.Y, to.Y) + half < 0 ||
                       std::min<std::int64_t>(from.Y, to.Y) - half >= kPicture;
  if (!outside) {
    cx.Drew = true;
    cx.Seen = cx.Seen || pen.Color != clWhite;
    return;
  }
  if (cx.OffPicture) return;
  cx.OffPicture = true;
  const Span move = cx.CommandSpan(cx.WordOffset);
  Finding finding =
      cx.At(move, FindingKind::OffPicture,
            Msg("'{word}' moves the turtle off the picture: nothing of this move is seen.")
                .With("word", Shortened(move.Text)));
  // TRANSLATORS: the numbers are the turtle's places in pixels, (x, y) from the top left.
  finding.Note = cx.NoteAt(move, Msg("The turtle goes from ({x1}, {y1}) to ({x2}, {y2}); the "
                                     "picture goes from (0, 0) to (699, 699).")
                                     .With("x1", from.X)
                                     .With("y1", from.Y)
                                     .With("x2", to.X)
                                     .With("y2", to.Y));
  cx.Report(std::move(finding));
}

void ReportNothingDrawn(CheckContext& cx) {
  // Numbered lines run as nothing: the finding on them says why.
  if (cx.Seen || cx.NothingDrawnSaid || cx.Silenced || cx.LinesNumbered) return;
  if (cx.Drew && !cx.LastWhite) return;
  // The findings above may be why: said in a note, where nothing else is and the finding does
  // not name its cause itself.
  auto report = [&](Finding finding) {
    if (cx.Reported > 0 && !finding.Note) {
      finding.Note = FindingNote{finding.Place, Msg("The findings above may be why.")};
    }
    cx.Report(std::move(finding));
  };
  const Span start{0, {1, 1}, ""};
  if (cx.WordsRead == 0) {
    report(cx.At(start, FindingKind::NothingDrawn,
                 cx.Bytes->Available() && cx.Bytes->Size() == 0
                     ? Msg("The file is empty, so nothing is drawn.")
                     : Msg("The file holds no command, so nothing is drawn.")));
    return;
  }
  if (!cx.FirstMove) {
    // Moves that the early stop left out, or that a hint writes: the note of the cause says so.
    if (cx.MovesPastStop > 0 || cx.HintMoves()) return;
    report(cx.At(start, FindingKind::NothingDrawn,
                 Msg("No f is carried out, so the turtle never moves and nothing is drawn.")));
    return;
  }
  if ((!cx.PenEverDown || cx.DrawingMoves == 0) && cx.LastPenUp) {
    // The p that lifted the pen is what to change, unless a finding on it already says so.
    if (cx.LastPenUpExplained) return;
    const Span penUp = cx.CommandSpan(*cx.LastPenUp);
    const std::string hint =
        "p(" + std::to_string(cx.LastPenUpWidth < 0 ? -std::int64_t{cx.LastPenUpWidth} : 1) + ")";
    Finding finding = cx.At(penUp, FindingKind::NothingDrawn,
                            Msg("'{word}' lifts the pen, so nothing is drawn: write {hint}.")
                                .With("word", Shortened(penUp.Text))
                                .With("hint", hint));
    if (penUp.Text.starts_with("p(") && penUp.Text.ends_with(")")) finding.Hint = hint;
    cx.Report(std::move(finding));  // it names the cause itself
    return;
  }
  if (!cx.PenEverDown) {
    if (cx.PenSwallowed) return;  // the finding that swallowed the p says so
    Finding finding = cx.At(*cx.FirstMove, FindingKind::NothingDrawn,
                            Msg("The pen is up: put it down with p(1) before the first f."));
    finding.Note =
        cx.NoteAt(*cx.FirstMove, Msg("The turtle starts with its pen up, so nothing is drawn."));
    report(std::move(finding));
    return;
  }
  if (cx.Drew && cx.LastWhite) {
    const Span white = cx.CommandSpan(*cx.LastWhite);
    Finding finding =
        cx.At(white, FindingKind::NothingDrawn,
              Msg("'{word}' makes the pen white, like the picture: nothing can be seen.")
                  .With("word", Shortened(white.Text)));
    if (white.Text.starts_with("c(") && white.Text.ends_with(")")) finding.Hint = "c(0,0,0)";
    cx.Report(std::move(finding));  // it names the cause itself
    return;
  }
  if (cx.OffPicture) return;  // said where the turtle went
  if (cx.DrawingMoves == 0 && cx.FirstPenDown) {
    // The pen put down only after every move: the move keeps its text, with the p before it.
    const Span pen = cx.CommandSpan(*cx.FirstPenDown);
    const Span& move = *cx.FirstMove;
    Finding finding =
        cx.At(move, FindingKind::NothingDrawn,
              Msg("The pen goes down after the moves, on line {line}: put {pen} before them.")
                  .With("line", static_cast<std::int64_t>(pen.Place.Line))
                  .With("pen", Shortened(pen.Text)));
    if (pen.Text.starts_with("p(") && pen.Text.ends_with(")")) {
      finding.Hint = pen.Text + " " + move.Text;
    }
    finding.Note =
        cx.NoteAt(move, Msg("So every move is made with the pen up, and nothing is drawn."));
    cx.Report(std::move(finding));
    return;
  }
  report(cx.At(*cx.FirstMove, FindingKind::NothingDrawn,
               Msg("Every move made with the pen down has length 0, so nothing is drawn.")));
}

void FollowPen(CheckContext& cx, const RunContext& run, bool explained) {
  if (cx.Word[0] == 'p' && run.Canvas.Pen.Style != psClear) {
    cx.PenEverDown = true;
    if (!cx.FirstPenDown) cx.FirstPenDown = cx.WordOffset;
  }
  if (cx.Word[0] == 'p' && run.Canvas.Pen.Style == psClear) {
    cx.LastPenUp = cx.WordOffset;
    cx.LastPenUpWidth = cx.NumberCount > 0 ? cx.Numbers[0].Value : 0;
    cx.LastPenUpExplained = explained;
  }
  if (cx.Word[0] == 'c' && run.Canvas.Pen.Color == clWhite) cx.LastWhite = cx.WordOffset;
}
