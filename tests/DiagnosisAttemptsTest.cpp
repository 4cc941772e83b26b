// Wrong attempts at each built-in task and at figures of our own that are not symmetric, each
// with the diagnosis it must get: the kind, the place in the program, the kind's values and the
// hint, whose change is drawn and must match.
#include <gtest/gtest.h>

#include "support/DiagnosisAttempts.h"

namespace {

using namespace diagnosis_attempts;

struct Attempt {
  const char* Task;
  const char* What;
  Change Make;
  DiagnosisKind Kind;
  std::uint64_t Line;      // 0: no place
  std::uint64_t TurnLine;  // leaves-target: 0 for no turn
};

// Every command of the built-in programs stands alone on its line, so a place is its line: the
// span runs from column 1 to the line's end.
void ExpectAttempt(const Attempt& attempt, const Task& task, const std::string& program) {
  const std::string tried = attempt.Make(program);
  const Diagnosis diagnosis = DiagnoseAttempt(task, tried);
  const std::string name = std::string(attempt.Task) + ", " + attempt.What;
  EXPECT_STREQ(DiagnosisKindName(diagnosis.Kind), DiagnosisKindName(attempt.Kind)) << name;
  std::optional<FindingPlace> expected;
  if (attempt.Line > 0) {
    expected = FindingPlace{attempt.Line, 1, LinesOf(tried).at(attempt.Line - 1).size()};
  }
  ExpectPlace(diagnosis.Place, expected, name);
  if (attempt.Kind == DiagnosisKind::LeavesTarget) {
    EXPECT_EQ(diagnosis.Turn ? diagnosis.Turn->Line : 0, attempt.TurnLine) << name;
  }
}

const Change kUnchanged = [](const std::string& program) { return program; };
const Change kExtraDiagonal = Appended("ri(45)\nf(60)\n");

TEST(Diagnosis, BuiltInTasksDrawnPartlyWithMoreOrLeavingTheTarget) {
  using K = DiagnosisKind;
  const Attempt attempts[] = {
      {"square", "a side missing", CutBefore(8), K::Unfinished, 6, 0},
      {"rectangle", "a side missing", CutBefore(8), K::Unfinished, 6, 0},
      {"triangle", "a side missing", CutBefore(6), K::Unfinished, 4, 0},
      {"staircase", "a step missing", CutBefore(16), K::Unfinished, 14, 0},
      {"house", "the roof half", CutBefore(14), K::Unfinished, 12, 0},
      {"hexagon", "a side missing", CutBefore(12), K::Unfinished, 10, 0},
      {"star", "a point missing", CutBefore(10), K::Unfinished, 8, 0},
      {"dashes", "a dash missing", CutBefore(10), K::Unfinished, 6, 0},
      {"two-squares", "a side missing", CutBefore(21), K::Unfinished, 19, 0},
      {"coloured-square", "a side missing", CutBefore(12), K::Unfinished, 9, 0},
      {"spiral", "the last turn missing", CutBefore(30), K::Unfinished, 28, 0},
      // A petal's last side is another petal's first: without it the picture is the same.
      {"flower", "two sides missing", CutBefore(70), K::Unfinished, 68, 0},
      {"circle", "a part missing", CutBefore(66), K::Unfinished, 64, 0},

      {"line", "one stroke too many", kExtraDiagonal, K::Extra, 4, 0},
      {"square", "one stroke too many", kExtraDiagonal, K::Extra, 11, 0},
      {"rectangle", "one stroke too many", kExtraDiagonal, K::Extra, 11, 0},
      {"triangle", "one stroke too many", kExtraDiagonal, K::Extra, 9, 0},
      {"staircase", "one stroke too many", kExtraDiagonal, K::Extra, 19, 0},
      {"house", "one stroke too many", kExtraDiagonal, K::Extra, 16, 0},
      {"hexagon", "one stroke too many", kExtraDiagonal, K::Extra, 15, 0},
      {"star", "one stroke too many", kExtraDiagonal, K::Extra, 13, 0},
      {"dashes", "one stroke too many", kExtraDiagonal, K::Extra, 12, 0},
      {"two-squares", "one stroke too many", kExtraDiagonal, K::Extra, 24, 0},
      {"coloured-square", "one stroke too many", kExtraDiagonal, K::Extra, 15, 0},
      {"spiral", "one stroke too many", kExtraDiagonal, K::Extra, 33, 0},
      // Every petal starts at the start, a turn of 45 degrees after the one before.
      {"flower", "one stroke too many", Appended("ri(20)\nf(60)\n"), K::Extra, 76, 0},
      {"circle", "one stroke too many", kExtraDiagonal, K::Extra, 75, 0},

      {"line", "a turn first", InsertedBefore(2, "ri(20)"), K::LeavesTarget, 3, 2},
      {"square", "a wrong turn", Replaced(5, "ri(60)"), K::LeavesTarget, 6, 5},
      {"rectangle", "a wrong turn", Replaced(5, "ri(60)"), K::LeavesTarget, 6, 5},
      {"triangle", "a wrong turn", Replaced(5, "ri(90)"), K::LeavesTarget, 6, 5},
      {"staircase", "a wrong turn", Replaced(9, "ri(90)"), K::LeavesTarget, 10, 9},
      {"house", "the roof turned 45", Replaced(11, "ri(45)"), K::LeavesTarget, 12, 11},
      {"hexagon", "a wrong turn", Replaced(7, "ri(90)"), K::LeavesTarget, 8, 7},
      {"star", "a wrong turn", Replaced(5, "ri(120)"), K::LeavesTarget, 6, 5},
      {"dashes", "a turn between", InsertedBefore(6, "ri(30)"), K::LeavesTarget, 7, 6},
      {"two-squares", "a wrong turn", Replaced(16, "ri(60)"), K::LeavesTarget, 17, 16},
      {"coloured-square", "a wrong turn", Replaced(7, "ri(60)"), K::LeavesTarget, 9, 7},
      {"spiral", "a wrong turn", Replaced(15, "ri(60)"), K::LeavesTarget, 16, 15},
      {"flower", "a wrong turn", Replaced(22, "ri(60)"), K::LeavesTarget, 23, 22},
      {"circle", "a wrong turn", Replaced(37, "ri(60)"), K::LeavesTarget, 38, 37},
      {"flag", "a side missing", CutBefore(8), K::Unfinished, 6, 0},
      {"hook", "the hook missing", CutBefore(6), K::Unfinished, 4, 0},
      {"flag", "one stroke too many", kExtraDiagonal, K::Extra, 10, 0},
      {"hook", "one stroke too many", kExtraDiagonal, K::Extra, 8, 0},
      {"flag", "a wrong turn", Replaced(5, "ri(60)"), K::LeavesTarget, 6, 5},
      {"hook", "the hook turned the other way", Replaced(5, "l(45)"), K::LeavesTarget, 6, 5},
      // Each of the circle's moves is cut to a whole pixel: drawn larger, it is another picture
      // (its task says so), not the target's scaled, and it leaves the target at once.
      {"circle", "larger", MovesScaled(200), K::LeavesTarget, 4, 3},
  };
  for (const Attempt& attempt : attempts) {
    const BuiltInTask& task = BuiltIn(attempt.Task);
    ExpectAttempt(attempt, task.Made, task.Program);
  }
}

// The whole picture mirrored, turned, scaled or shifted, and a colour that is not the target's:
// each kind's values and its hint, which the diagnosis has drawn and matched.
struct WholeAttempt {
  const char* Task;
  const char* What;
  Change Make;
  DiagnosisKind Kind;
  std::uint64_t Line;
  int Value;         // turned: degrees; scaled: percent; shifted: dx
  int Dy;            // shifted
  const char* Hint;  // nullptr: none
};

void ExpectWholeAttempt(const WholeAttempt& attempt, const Task& task, const std::string& program) {
  const std::string tried = attempt.Make(program);
  const Diagnosis diagnosis = DiagnoseAttempt(task, tried);
  const std::string name = std::string(attempt.Task) + ", " + attempt.What;
  ASSERT_STREQ(DiagnosisKindName(diagnosis.Kind), DiagnosisKindName(attempt.Kind)) << name;
  ExpectPlace(diagnosis.Place,
              FindingPlace{attempt.Line, 1, LinesOf(tried).at(attempt.Line - 1).size()}, name);
  switch (attempt.Kind) {
    case DiagnosisKind::Turned:
      EXPECT_EQ(diagnosis.Degrees, attempt.Value) << name;
      break;
    case DiagnosisKind::Scaled:
      EXPECT_EQ(diagnosis.Percent, attempt.Value) << name;
      break;
    case DiagnosisKind::Shifted:
      EXPECT_EQ(diagnosis.Dx, attempt.Value) << name;
      EXPECT_EQ(diagnosis.Dy, attempt.Dy) << name;
      break;
    default:
      break;
  }
  EXPECT_EQ(diagnosis.Hint.value_or("none"), attempt.Hint ? attempt.Hint : "none") << name;
  // The change the hint stands for makes the picture match.
  ASSERT_FALSE(diagnosis.Edits.empty()) << name;
  const ComparisonTarget target(task.Target, task.Settings);
  EXPECT_TRUE(
      target.Compare(DrawWithMoveLimit(ApplyEdits(tried, diagnosis.Edits), task.MoveLimit)).Matches)
      << name << "\n"
      << ApplyEdits(tried, diagnosis.Edits);
}

const Change kSwapped = TurnsSwapped;
const Change kTurned90 = Prepended("ri(90)\n");
const Change kTurned180 = Prepended("ri(180)\n");
const Change kTurned270 = Prepended("l(90)\n");

// The line and the dashes have no turn: mirrored they are the same picture. The flower's petals
// are squares turned by 45 degrees each, so mirrored or turned by 90 it is the same flower.
TEST(Diagnosis, BuiltInTasksMirroredTurnedScaledShiftedOrInAWrongColour) {
  using K = DiagnosisKind;
  const WholeAttempt attempts[] = {
      {"square", "mirrored", kSwapped, K::Mirrored, 3, 0, 0, "ri(90)"},
      {"rectangle", "mirrored", kSwapped, K::Mirrored, 3, 0, 0, "ri(90)"},
      {"triangle", "mirrored", kSwapped, K::Mirrored, 3, 0, 0, "ri(120)"},
      {"staircase", "mirrored", kSwapped, K::Mirrored, 3, 0, 0, "ri(90)"},
      {"house", "mirrored", kSwapped, K::Mirrored, 3, 0, 0, "ri(90)"},
      {"hexagon", "mirrored", kSwapped, K::Mirrored, 3, 0, 0, "ri(60)"},
      {"star", "mirrored", kSwapped, K::Mirrored, 3, 0, 0, "ri(144)"},
      {"two-squares", "mirrored", kSwapped, K::Mirrored, 3, 0, 0, "ri(90)"},
      {"coloured-square", "mirrored", kSwapped, K::Mirrored, 4, 0, 0, "ri(90)"},
      {"spiral", "mirrored", kSwapped, K::Mirrored, 3, 0, 0, "ri(90)"},
      {"circle", "mirrored", kSwapped, K::Mirrored, 3, 0, 0, "ri(10)"},

      {"line", "turned 180", kTurned180, K::Turned, 1, 180, 0, "ri(180)"},
      {"square", "turned 90", kTurned90, K::Turned, 1, 90, 0, "l(90)"},
      {"rectangle", "turned 270", kTurned270, K::Turned, 1, 270, 0, "ri(90)"},
      {"triangle", "turned 90", kTurned90, K::Turned, 1, 90, 0, "l(90)"},
      {"staircase", "turned 180", kTurned180, K::Turned, 1, 180, 0, "ri(180)"},
      {"house", "turned 90", kTurned90, K::Turned, 1, 90, 0, "l(90)"},
      {"hexagon", "turned 270", kTurned270, K::Turned, 1, 270, 0, "ri(90)"},
      {"star", "turned 180", kTurned180, K::Turned, 1, 180, 0, "ri(180)"},
      {"dashes", "turned 90", kTurned90, K::Turned, 1, 90, 0, "l(90)"},
      {"two-squares", "turned 270", kTurned270, K::Turned, 1, 270, 0, "ri(90)"},
      {"coloured-square", "turned 90", kTurned90, K::Turned, 1, 90, 0, "l(90)"},
      {"spiral", "turned 180", kTurned180, K::Turned, 1, 180, 0, "ri(180)"},
      {"flower", "turned 180", kTurned180, K::Turned, 1, 180, 0, "ri(180)"},
      {"circle", "turned 270", kTurned270, K::Turned, 1, 270, 0, "ri(90)"},
      // The square turned by 270 is the square mirrored too; it sets off where the target does
      // not, so it is turned.
      {"square", "turned 270", kTurned270, K::Turned, 1, 270, 0, "ri(90)"},

      {"line", "smaller", MovesScaled(90), K::Scaled, 2, 90, 0, "f(200)"},
      // A line drawn shorter is also the line drawn smaller, which comes first.
      {"line", "shorter", Replaced(2, "f(120)"), K::Scaled, 2, 60, 0, "f(200)"},
      {"square", "smaller", MovesScaled(90), K::Scaled, 2, 90, 0, "f(100)"},
      {"rectangle", "smaller", MovesScaled(90), K::Scaled, 2, 90, 0, "f(160)"},
      {"triangle", "smaller", MovesScaled(80), K::Scaled, 2, 80, 0, "f(150)"},
      {"staircase", "smaller", MovesScaled(50), K::Scaled, 2, 50, 0, "f(40)"},
      {"house", "smaller", MovesScaled(90), K::Scaled, 2, 90, 0, "f(100)"},
      {"hexagon", "smaller", MovesScaled(75), K::Scaled, 2, 75, 0, "f(80)"},
      {"star", "smaller", MovesScaled(80), K::Scaled, 2, 80, 0, "f(150)"},
      {"dashes", "smaller", MovesScaled(50), K::Scaled, 2, 50, 0, "f(40)"},
      {"two-squares", "smaller", MovesScaled(50), K::Scaled, 2, 50, 0, "f(60)"},
      {"coloured-square", "smaller", MovesScaled(75), K::Scaled, 3, 75, 0, "f(120)"},
      {"spiral", "smaller", MovesScaled(90), K::Scaled, 2, 90, 0, "f(10)"},
      {"flower", "smaller", MovesScaled(80), K::Scaled, 3, 80, 0, "f(70)"},
      {"circle", "smaller", MovesScaled(80), K::Scaled, 2, 80, 0, "f(10)"},
      {"line", "larger", MovesScaled(150), K::Scaled, 2, 150, 0, "f(200)"},
      {"square", "larger", MovesScaled(120), K::Scaled, 2, 120, 0, "f(100)"},
      {"rectangle", "larger", MovesScaled(150), K::Scaled, 2, 150, 0, "f(160)"},
      {"triangle", "larger", MovesScaled(120), K::Scaled, 2, 120, 0, "f(150)"},
      {"staircase", "larger", MovesScaled(200), K::Scaled, 2, 200, 0, "f(40)"},
      {"house", "larger", MovesScaled(110), K::Scaled, 2, 110, 0, "f(100)"},
      {"hexagon", "larger", MovesScaled(125), K::Scaled, 2, 125, 0, "f(80)"},
      {"star", "larger", MovesScaled(120), K::Scaled, 2, 120, 0, "f(150)"},
      {"dashes", "larger", MovesScaled(150), K::Scaled, 2, 150, 0, "f(40)"},
      {"two-squares", "larger", MovesScaled(150), K::Scaled, 2, 150, 0, "f(60)"},
      {"coloured-square", "larger", MovesScaled(125), K::Scaled, 3, 125, 0, "f(120)"},
      {"spiral", "larger", MovesScaled(120), K::Scaled, 2, 120, 0, "f(10)"},
      {"flower", "larger", MovesScaled(150), K::Scaled, 3, 150, 0, "f(70)"},

      {"line", "shifted right", Prepended("ri(90)\nf(20)\nl(90)\n"), K::Shifted, 2, 20, 0, nullptr},
      {"square", "shifted up", Prepended("f(30)\n"), K::Shifted, 1, 0, -30, nullptr},
      {"rectangle", "shifted left and down", Prepended("l(90)\nf(40)\nl(90)\nf(25)\nri(180)\n"),
       K::Shifted, 2, -40, 25, nullptr},
      {"triangle", "shifted down", Prepended("f(-50)\n"), K::Shifted, 1, 0, 50, nullptr},
      {"staircase", "shifted left", Prepended("l(90)\nf(100)\nri(90)\n"), K::Shifted, 2, -100, 0,
       nullptr},
      {"house", "shifted right and up", Prepended("f(20)\nri(90)\nf(20)\nl(90)\n"), K::Shifted, 1,
       20, -20, nullptr},
      {"hexagon", "shifted right", Prepended("ri(90)\nf(150)\nl(90)\n"), K::Shifted, 2, 150, 0,
       nullptr},
      {"star", "shifted up", Prepended("p(0)\nf(15)\n"), K::Shifted, 2, 0, -15, nullptr},
      {"dashes", "shifted right", Prepended("ri(90)\nf(60)\nl(90)\n"), K::Shifted, 2, 60, 0,
       nullptr},
      {"two-squares", "shifted up", Prepended("f(70)\n"), K::Shifted, 1, 0, -70, nullptr},
      {"coloured-square", "shifted left", Prepended("l(90)\nf(10)\nri(90)\n"), K::Shifted, 2, -10,
       0, nullptr},
      {"spiral", "shifted right", Prepended("ri(90)\nf(30)\nl(90)\n"), K::Shifted, 2, 30, 0,
       nullptr},
      // The flower's headings go past 270 degrees, so its moves go through the sine and cosine,
      // whose cut to a whole pixel goes the other way on the other side of the start: drawn
      // 100 px higher, the flower is another one, which lies closest to the target 95 px up.
      {"flower", "shifted up", Prepended("f(100)\n"), K::Shifted, 1, 0, -95, nullptr},
      // Moved to the right, the circle keeps to the right of the start, where its moves are cut
      // the same way.
      {"circle", "shifted right", Prepended("ri(90)\nf(50)\nl(90)\n"), K::Shifted, 2, 50, 0,
       nullptr},

      {"flag", "mirrored", kSwapped, K::Mirrored, 3, 0, 0, "ri(90)"},
      {"flag", "turned 90", kTurned90, K::Turned, 1, 90, 0, "l(90)"},
      {"flag", "turned 180", kTurned180, K::Turned, 1, 180, 0, "ri(180)"},
      {"flag", "turned 270", kTurned270, K::Turned, 1, 270, 0, "ri(90)"},
      {"flag", "smaller", MovesScaled(50), K::Scaled, 2, 50, 0, "f(120)"},
      {"flag", "larger", MovesScaled(150), K::Scaled, 2, 150, 0, "f(120)"},
      {"flag", "shifted right and up", Prepended("ri(90)\nf(40)\nl(90)\nf(20)\n"), K::Shifted, 2,
       40, -20, nullptr},
      {"hook", "mirrored", kSwapped, K::Mirrored, 3, 0, 0, "ri(90)"},
      {"hook", "turned 90", kTurned90, K::Turned, 1, 90, 0, "l(90)"},
      {"hook", "turned 180", kTurned180, K::Turned, 1, 180, 0, "ri(180)"},
      {"hook", "smaller", MovesScaled(80), K::Scaled, 2, 80, 0, "f(100)"},
      {"hook", "larger", MovesScaled(200), K::Scaled, 2, 200, 0, "f(100)"},
      {"hook", "shifted left and down", Prepended("l(90)\nf(30)\nri(90)\nf(-40)\n"), K::Shifted, 2,
       -30, 40, nullptr},

      // The green is set for the second side alone: it is what to change.
      {"coloured-square", "a side in blue", Replaced(5, "c(0,0,255)"), K::Colour, 5, 0, 0,
       "c(0,128,0)"},
      // Without the green the red of the first side goes on: the green goes before the second.
      {"coloured-square", "the green left out", Replaced(5, "ri(0)"), K::Colour, 6, 0, 0,
       "c(0,128,0)"},
      {"flower", "in blue", Replaced(2, "c(0,0,255)"), K::Colour, 2, 0, 0, "c(255,0,0)"},
  };
  for (const WholeAttempt& attempt : attempts) {
    const BuiltInTask& task = BuiltIn(attempt.Task);
    ExpectWholeAttempt(attempt, task.Made, task.Program);
  }
}

TEST(Diagnosis, BuiltInTasksWithThePenNeverDownOrNoMovesAllowed) {
  for (const char* id :
       {"line", "square", "rectangle", "triangle", "staircase", "house", "hexagon", "star",
        "dashes", "two-squares", "coloured-square", "spiral", "flower", "circle", "flag", "hook"}) {
    const BuiltInTask& task = BuiltIn(id);
    // The colour comes first where there is one.
    const std::uint64_t firstMove = task.Program.find("\nc(") != std::string::npos ? 2 : 1;
    ExpectAttempt({id, "the pen never down", WithoutPen, DiagnosisKind::NothingDrawn, firstMove, 0},
                  task.Made, task.Program);
    EXPECT_EQ(IdOf(DiagnoseAttempt(task.Made, WithoutPen(task.Program))),
              "The pen is up: put it down with p(1) before the first f.")
        << id;
    Task noMoves = task.Made;
    noMoves.MoveLimit = 0;
    ExpectAttempt({id, "no moves allowed", kUnchanged, DiagnosisKind::NothingDrawn, 0, 0}, noMoves,
                  task.Program);
  }
}

}  // namespace
