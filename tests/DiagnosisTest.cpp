// The diagnosis of a picture that does not match: a run's recording of its commands and
// strokes, and for each built-in task and figures of our own, wrong attempts of every kind a
// pupil makes, each with the kind, the place in the program and the values it must get.
#include "Diagnosis.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Language.h"
#include "support/DrawProgram.h"
#include "support/RecordedRun.h"

namespace {

const std::string kTasks = std::string(SOURCE_DIR) + "/tasks/";

std::string ReadText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A built-in task as turtle-render --make-task makes it from its program: the default
// tolerance and allowance, and the widest pen of the built-in programs.
struct BuiltInTask {
  std::string Program;
  Task Made;
};

const BuiltInTask& BuiltIn(const std::string& id) {
  static const std::map<std::string, BuiltInTask> tasks = [] {
    std::map<std::string, BuiltInTask> read;
    const nlohmann::json index = nlohmann::json::parse(ReadText(kTasks + "tasks.json"));
    for (const nlohmann::json& entry : index.at("tasks")) {
      BuiltInTask task;
      task.Program = ReadText(kTasks + entry.at("program").get<std::string>());
      task.Made.Target = DrawProgram(task.Program);
      task.Made.Settings.ColourCounts = entry.at("colour");
      task.Made.Settings.WidestPen = 3;
      read.emplace(entry.at("id"), std::move(task));
    }
    return read;
  }();
  return tasks.at(id);
}

Task TaskOf(const std::string& program) {
  Task task;
  task.Target = DrawProgram(program);
  return task;
}

// The attempt drawn alone and diagnosed; its picture must not match.
Diagnosis DiagnoseAttempt(const Task& task, const std::string& attempt) {
  const ComparisonTarget target(task.Target, task.Settings);
  const RecordedRun run(attempt, task.MoveLimit);
  const PictureDifference difference = target.Compare(run.Picture());
  EXPECT_FALSE(difference.Matches) << attempt;
  return Diagnose(task, target, difference, run.Diagnosed());
}

// A program's lines, changed as an attempt changes them (lines from 1).
std::vector<std::string> LinesOf(const std::string& program) {
  std::vector<std::string> lines;
  std::istringstream in(program);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string program;
  for (const std::string& line : lines) program += line + "\n";
  return program;
}

using Change = std::function<std::string(const std::string& program)>;

Change CutBefore(std::size_t line) {
  return [line](const std::string& program) {
    std::vector<std::string> lines = LinesOf(program);
    lines.resize(line - 1);
    return Joined(lines);
  };
}

Change Replaced(std::size_t line, std::string text) {
  return [line, text](const std::string& program) {
    std::vector<std::string> lines = LinesOf(program);
    lines.at(line - 1) = text;
    return Joined(lines);
  };
}

Change InsertedBefore(std::size_t line, std::string text) {
  return [line, text](const std::string& program) {
    std::vector<std::string> lines = LinesOf(program);
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(line - 1), text);
    return Joined(lines);
  };
}

Change Appended(std::string text) {
  return [text](const std::string& program) { return Joined(LinesOf(program)) + text; };
}

std::string WithoutPen(const std::string& program) {
  std::vector<std::string> lines;
  for (const std::string& line : LinesOf(program)) {
    if (!line.starts_with("p(")) lines.push_back(line);
  }
  return Joined(lines);
}

std::string IdOf(const Diagnosis& diagnosis) {
  return diagnosis.Text.Id;
}

void ExpectPlace(const std::optional<FindingPlace>& place,
                 const std::optional<FindingPlace>& expected, const std::string& name) {
  ASSERT_EQ(place.has_value(), expected.has_value()) << name;
  if (!expected) return;
  EXPECT_EQ(place->Line, expected->Line) << name;
  EXPECT_EQ(place->Column, expected->Column) << name;
  EXPECT_EQ(place->EndColumn, expected->EndColumn) << name;
}

// --- the recording -----------------------------------------------------------------------------

TEST(RunRecording, KeepsEachCommandWithItsPlacesAndEachStrokeWithItsCommand) {
  const std::string source = "p(2)\nforward(100) ri (90)\nc(255,\n0,0) f(0x10)\nleft(30)f(5)";
  const RecordedRun run(source, 1000000);
  const std::vector<RecordedCommand>& commands = run.Recording().Commands();
  ASSERT_EQ(commands.size(), 7u);
  struct Expected {
    CommandKind Kind;
    std::uint64_t Line, Column, EndColumn;
    const char* Text;  // from SourceBegin to SourceEnd
    bool PenDownAfter;
  };
  const Expected expected[] = {
      {CommandKind::Pen, 1, 1, 4, "p(2)", true},
      {CommandKind::Forward, 2, 1, 12, "forward(100)", true},
      {CommandKind::Right, 2, 14, 20, "ri (90)", true},
      // The colour's numbers stand over two lines: its span is its word alone.
      {CommandKind::Colour, 3, 1, 1, "c(255,\n0,0)", true},
      {CommandKind::Forward, 4, 6, 12, "f(0x10)", true},
      {CommandKind::Left, 5, 1, 8, "left(30)", true},
      {CommandKind::Forward, 5, 9, 12, "f(5)", true},
  };
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const RecordedCommand& command = commands[i];
    EXPECT_EQ(command.Kind, expected[i].Kind) << i;
    EXPECT_EQ(command.Place.Line, expected[i].Line) << i;
    EXPECT_EQ(command.Place.Column, expected[i].Column) << i;
    EXPECT_EQ(command.Place.EndColumn, expected[i].EndColumn) << i;
    EXPECT_EQ(source.substr(command.SourceBegin, command.SourceEnd - command.SourceBegin),
              expected[i].Text)
        << i;
    EXPECT_EQ(command.PenDownAfter, expected[i].PenDownAfter) << i;
  }
  EXPECT_EQ(source.substr(commands[1].SourceBegin, commands[1].WordLength), "forward");
  // Each number's bytes in the source, where they stand in a row.
  const RecordedNumber& hex = commands[4].Numbers.at(0);
  EXPECT_EQ(hex.Value, 16);
  EXPECT_TRUE(hex.InSource);
  EXPECT_EQ(source.substr(hex.SourceBegin, hex.SourceEnd - hex.SourceBegin), "0x10");
  ASSERT_EQ(commands[3].Numbers.size(), 3u);
  EXPECT_EQ(commands[3].Numbers[1].Value, 0);
  EXPECT_EQ(source.substr(commands[3].Numbers[1].SourceBegin, 1), "0");
  const std::vector<RecordedStroke>& strokes = run.Recording().Strokes();
  ASSERT_EQ(strokes.size(), 3u);
  EXPECT_EQ(strokes[0].Command, 1u);
  EXPECT_EQ(strokes[0].Stroke.To, (TPoint{350, 250}));
  EXPECT_EQ(strokes[1].Command, 4u);
  EXPECT_EQ(strokes[1].Stroke.Color, 255u);
  EXPECT_EQ(strokes[2].Command, 6u);
  EXPECT_FALSE(run.Recording().TooManyStrokes());
  EXPECT_FALSE(run.Recording().StoppedByMoveLimit());
}

TEST(RunRecording, AMissingNumberIsKeptAsUsedWithoutBytes) {
  const std::string source = "p(2) f(30) f() ri(90)";
  const RecordedRun run(source, 1000000);
  const RecordedNumber& missing = run.Recording().Commands().at(2).Numbers.at(0);
  EXPECT_FALSE(missing.Read);
  EXPECT_FALSE(missing.InSource);
  EXPECT_EQ(missing.Value, 30);
  EXPECT_EQ(missing.SourceBegin, missing.SourceEnd);
}

TEST(RunRecording, TheCanvasListenerBeforeItIsStillTold) {
  TBitmap picture;
  TCanvas canvas(picture);
  int earlier = 0;
  canvas.OnStroke = [&earlier](const TStroke&) { ++earlier; };
  SourceMap map;
  RunRecording recording(map);
  recording.Attach(canvas);
  recording.WordRead(0, "f", false);
  canvas.MoveTo(10, 10);
  canvas.LineTo(20, 10);
  EXPECT_EQ(earlier, 1);
  ASSERT_EQ(recording.Strokes().size(), 1u);
  EXPECT_EQ(recording.Strokes()[0].Stroke.From, (TPoint{10, 10}));
}

TEST(RunRecording, PastTheMostStrokesKeepsNoMoreAndSaysSo) {
  std::string source = "p(1)\n";
  for (std::size_t i = 0; i <= kMostRecordedStrokes; ++i) source += "f(1) ri(180)\n";
  const RecordedRun run(source, 1000000);
  EXPECT_TRUE(run.Recording().TooManyStrokes());
  EXPECT_EQ(run.Recording().Strokes().size(), kMostRecordedStrokes);
}

TEST(RunRecording, TheMoveLimitThatStoppedTheRun) {
  const RecordedRun run("p(2) f(10) f(10) f(10)", 2);
  EXPECT_TRUE(run.Recording().StoppedByMoveLimit());
  EXPECT_EQ(run.Recording().MoveLimit(), 2);
  EXPECT_EQ(run.Recording().Strokes().size(), 2u);
}

// --- what the kinds share ----------------------------------------------------------------------

TEST(ApplyEdits, EditsInSourceOrderReplaceInsertAndDelete) {
  const std::string source = "p(2) f(90) l(90) f(90)";
  struct Case {
    std::vector<SourceEdit> Edits;
    const char* Result;
  };
  const Case cases[] = {
      {{}, "p(2) f(90) l(90) f(90)"},
      {{{{}, 7, 9, "100"}, {{}, 19, 21, "100"}}, "p(2) f(100) l(90) f(100)"},
      {{{{}, 11, 12, "ri"}}, "p(2) f(90) ri(90) f(90)"},
      {{{{}, 0, 0, "l(90) "}}, "l(90) p(2) f(90) l(90) f(90)"},
      {{{{}, 5, 11, ""}}, "p(2) l(90) f(90)"},
      {{{{}, 17, 22, "f(0)"}, {{}, 22, 22, "\n"}}, "p(2) f(90) l(90) f(0)\n"},
      // Past the end an edit is cut to the source.
      {{{{}, 19, 99, "1)"}}, "p(2) f(90) l(90) f(1)"},
  };
  for (const Case& c : cases) EXPECT_EQ(ApplyEdits(source, c.Edits), c.Result);
}

TEST(CellOfMost, TheNinthWithTheMostDifferingPixelsRowByRow) {
  PictureDifference difference;
  difference.Width = 9;
  difference.Pixels.assign(81, kNoDifference);
  EXPECT_EQ(CellOfMost(difference, 9), -1);
  difference.Pixels[8 * 9 + 8] = kMissing;  // bottom right
  EXPECT_EQ(CellOfMost(difference, 9), 8);
  difference.Pixels[0 * 9 + 4] = kExtra;  // top, twice
  difference.Pixels[1 * 9 + 5] = kExtra | kMissing;
  EXPECT_EQ(CellOfMost(difference, 9), 1);
}

TEST(DiagnosisKindName, EachKindHasTheNameReportsUse) {
  const std::pair<DiagnosisKind, const char*> names[] = {
      {DiagnosisKind::NothingDrawn, "nothing-drawn"},
      {DiagnosisKind::Colour, "colour"},
      {DiagnosisKind::Mirrored, "mirrored"},
      {DiagnosisKind::Turned, "turned"},
      {DiagnosisKind::Scaled, "scaled"},
      {DiagnosisKind::Shifted, "shifted"},
      {DiagnosisKind::Unfinished, "unfinished"},
      {DiagnosisKind::Extra, "extra"},
      {DiagnosisKind::LeavesTarget, "leaves-target"},
      {DiagnosisKind::Other, "other"},
  };
  for (const auto& [kind, name] : names) EXPECT_STREQ(DiagnosisKindName(kind), name);
}

TEST(Format, APhraseArgumentIsPutInTheReadersLanguage) {
  const Message message =
      Msg("Most of what is missing is {where}.").WithPhrase("where", Msg("at the top left"));
  EXPECT_EQ(Format(message, {}), "Most of what is missing is at the top left.");
  EXPECT_EQ(Format(message, LanguageNamed("cs")), "Nejvíc toho chybí nahoře vlevo.");
}

// --- the attempts ------------------------------------------------------------------------------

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
      {"line", "shorter", Replaced(2, "f(120)"), K::Unfinished, 2, 0},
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
  };
  for (const Attempt& attempt : attempts) {
    const BuiltInTask& task = BuiltIn(attempt.Task);
    ExpectAttempt(attempt, task.Made, task.Program);
  }
}

TEST(Diagnosis, BuiltInTasksWithThePenNeverDownOrNoMovesAllowed) {
  for (const char* id :
       {"line", "square", "rectangle", "triangle", "staircase", "house", "hexagon", "star",
        "dashes", "two-squares", "coloured-square", "spiral", "flower", "circle"}) {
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

TEST(Diagnosis, NothingDrawnSaysWhy) {
  struct Case {
    const char* Program;
    std::int32_t MoveLimit;
    const char* Id;
    std::uint64_t Column, EndColumn;  // on line 1; 0: no place
  };
  const Case cases[] = {
      {"p(2) f(100)", 0, "The move limit is {number}, so nothing is drawn: make it more than 0.", 0,
       0},
      {"", 1000, "Nothing is drawn: the program has no f, so the turtle never moves.", 0, 0},
      {"p(2) ri(90) rf(100)", 1000,
       "Nothing is drawn: the program has no f, so the turtle never moves.", 0, 0},
      {"ri(90) f(100) p(0) f(50)", 1000, "The pen is up: put it down with p(1) before the first f.",
       8, 13},
      // A wider pen leaves a dot even where it does not move.
      {"f(50) p(1) f(0) forward(0)", 1000,
       "Nothing is drawn: every move is f(0). Give it a length, e.g. f(100).", 12, 15},
      {"p(2) c(255,255,255) f(100)", 1000,
       "Nothing was drawn: the pen is white, like the picture. Choose a colour, e.g. c(0,0,0).", 6,
       19},
      {"p(0) f(1000) p(2) f(100)", 1000,
       "Nothing is drawn on the picture: the turtle draws outside it.", 19, 24},
  };
  const Task task = TaskOf("p(2) f(100)");
  for (const Case& c : cases) {
    Task limited = task;
    limited.MoveLimit = c.MoveLimit;
    const Diagnosis diagnosis = DiagnoseAttempt(limited, c.Program);
    EXPECT_EQ(diagnosis.Kind, DiagnosisKind::NothingDrawn) << c.Program;
    EXPECT_EQ(IdOf(diagnosis), c.Id) << c.Program;
    std::optional<FindingPlace> expected;
    if (c.Column > 0) expected = FindingPlace{1, c.Column, c.EndColumn};
    ExpectPlace(diagnosis.Place, expected, c.Program);
  }
}

TEST(Diagnosis, UnfinishedNamesTheMoveLimitThatStoppedIt) {
  Task task = TaskOf("p(2) f(100) ri(90) f(100) ri(90) f(100)");
  task.MoveLimit = 2;
  const Diagnosis diagnosis = DiagnoseAttempt(task, "p(2) f(100) ri(90) f(100) ri(90) f(100)");
  EXPECT_EQ(diagnosis.Kind, DiagnosisKind::Unfinished);
  ASSERT_TRUE(diagnosis.Note);
  EXPECT_STREQ(diagnosis.Note->Id, "The move limit, {number}, stops the program here.");
  ASSERT_TRUE(diagnosis.Place);
  EXPECT_EQ(diagnosis.Place->Column, 20u);
}

TEST(Diagnosis, LeavingTheTargetNamesTheCommandAndTheTurnBeforeIt) {
  const Task task = TaskOf("p(2)\nf(100) ri(90)\nf(100) ri(30) f(100)");
  const Diagnosis diagnosis = DiagnoseAttempt(task, "p(2)\nf(100) ri(90)\nf(100) ri(45) f(100)");
  EXPECT_EQ(Format(diagnosis.Text, {}),
            "Up to here it matches. Here the drawing leaves the target: f(100) on line 3.");
  ASSERT_TRUE(diagnosis.Note);
  EXPECT_EQ(Format(*diagnosis.Note, {}), "Look at the turn before it: ri(45) on line 3.");
  ASSERT_TRUE(diagnosis.Turn);
  EXPECT_EQ(diagnosis.Turn->Column, 8u);
  EXPECT_EQ(diagnosis.Turn->EndColumn, 13u);
  EXPECT_EQ(diagnosis.Place->Column, 15u);
}

TEST(Diagnosis, PastTheMostStrokesSaysOnlyWhereTheDifferenceLies) {
  std::string program = "p(1) ri(90)\n";
  for (std::size_t i = 0; i <= kMostRecordedStrokes; ++i) program += "f(1) ri(180) f(1) ri(180)\n";
  program += "f(300)";
  const Diagnosis diagnosis = DiagnoseAttempt(TaskOf("p(1) f(10)"), program);
  EXPECT_EQ(diagnosis.Kind, DiagnosisKind::Other);
  EXPECT_FALSE(diagnosis.Place);
  EXPECT_EQ(diagnosis.Cell, 5);  // most of the line to the right lies beside the middle
}

}  // namespace
