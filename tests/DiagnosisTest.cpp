// The diagnosis of a picture that does not match: what its kinds share, why nothing was drawn,
// the notes of unfinished and leaves-target, a run past the strokes kept, the figures drawn in
// another way that still match, and what a pupil reads in English and Czech.
#include "Diagnosis.h"

#include <gtest/gtest.h>

#include "Language.h"
#include "support/DiagnosisAttempts.h"
#include "support/EquivalentFigures.h"

namespace {

using namespace diagnosis_attempts;

// Every offset counts characters of the original source, never of the text as changed so far. In
// the second case the first edit makes the text one character longer, yet the second edit still
// names 19 to 21, where the last "90" stood before. Begin is included and end is not: 7 to 9
// covers the two digits of the first f(90). Begin equal to end inserts, and an empty text deletes.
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

// The picture is 9 by 9, so each ninth is 3 by 3 pixels, and the cells count from 0 at the top
// left to 8 at the bottom right. With no differing pixel there is no cell to name, which is -1 and
// not 0, since 0 is a real cell.
TEST(CellOfMost, TheNinthWithTheMostDifferingPixelsRowByRow) {
  PictureDifference difference;
  difference.Width = 9;
  difference.Pixels.assign(81, kNoDifference);
  EXPECT_EQ(CellOfMost(difference, 9), -1);
  difference.Pixels[8 * 9 + 8] = kMissing;  // bottom right
  EXPECT_EQ(CellOfMost(difference, 9), 8);
  difference.Pixels[0 * 9 + 4] = kExtra;  // top, twice
  // Column 5 of row 1 still lies in the top middle ninth, columns 3 to 5 and rows 0 to 2. That
  // makes two differing pixels there against one at the bottom right, so the answer moves from 8
  // to 1. One pixel may carry both flags at once.
  difference.Pixels[1 * 9 + 5] = kExtra | kMissing;
  EXPECT_EQ(CellOfMost(difference, 9), 1);
}

// The table is written out by hand, so a new kind is checked only once it has a row here. Renaming
// one of these strings changes what reports say, even if the enumerator keeps its name.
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

// The argument is a message of its own and not finished text, so Format translates it together
// with the sentence around it. A plain string put in for {where} would stay English inside the
// Czech sentence. The empty language gives the English text, which is also the message's Id.
TEST(Format, APhraseArgumentIsPutInTheReadersLanguage) {
  const Message message =
      Msg("Most of what is missing is {where}.").WithPhrase("where", Msg("at the top left"));
  EXPECT_EQ(Format(message, {}), "Most of what is missing is at the top left.");
  EXPECT_EQ(Format(message, LanguageNamed("cs")), "Nejvíc toho chybí nahoře vlevo.");
}

TEST(Diagnosis, NothingDrawnSaysWhy) {
  struct Case {
    const char* Program;
    std::int32_t MoveLimit;
    const char* Id;
    // Columns count from 1, and EndColumn is the column of the last character, not the one after
    // it: in "ri(90) f(100)" the f stands in column 8 and its closing bracket in column 13.
    std::uint64_t Column, EndColumn;  // on line 1; 0: no place
  };
  // Each program fails to draw for one reason, and the place is the command to change. With the
  // pen up it is the first f, though a later one is up as well. With moves of no length it is the
  // first one made with the pen down, so f(50) before p(1) is passed over. For a white pen it is
  // the colour command and not the move. Where no single command is to blame, as with a move limit
  // of 0 or no f at all, there is no place.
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
    // The limit goes into a copy, so that the 0 of the first case does not reach the later ones.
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

// The attempt is the target's own program, so only the lowered limit can make the pictures differ.
// Two moves are allowed, and the place is the second f, in column 20: the last command that still
// drew, not the first one that was stopped.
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

// "fd 100" runs into the next line's "ri", so no bytes in a row are the command: the message
// quotes what its line holds.
TEST(Diagnosis, ACommandJoinedAcrossLinesIsQuotedAsItsLineHoldsIt) {
  const Task task = TaskOf("p(2)\nf(100)\nri(90)\nf(100)");
  const Diagnosis diagnosis = DiagnoseAttempt(task, "p(2)\nf(100)\nfd 100\nri(90)\nf(100)");
  ASSERT_EQ(diagnosis.Kind, DiagnosisKind::LeavesTarget);
  EXPECT_EQ(Format(diagnosis.Text, {}),
            "Up to here it matches. Here the drawing leaves the target: fd 100 on line 3.");
}

// A source read from a pipe cannot be read back: the places still say where, with no command
// to quote.
TEST(Diagnosis, ASourceWithoutItsBytesNamesTheLinesAlone) {
  const Task task = TaskOf("p(2)\nf(100) ri(90)\nf(100) ri(30) f(100)");
  // The steps are written out here because the source has to be emptied between the recorded run
  // and the diagnosis. The program is the one from the test of leaving the target, so the missing
  // quotations are the only change: the line numbers come from the recording, and the sentences
  // use a wording without a command.
  const ComparisonTarget target(task.Target, task.Settings);
  const RecordedRun run("p(2)\nf(100) ri(90)\nf(100) ri(45) f(100)", task.MoveLimit);
  DiagnosedRun unread = run.Diagnosed();
  unread.Source = {};
  const Diagnosis diagnosis = Diagnose(task, target, target.Compare(run.Picture()), unread);
  ASSERT_EQ(diagnosis.Kind, DiagnosisKind::LeavesTarget);
  EXPECT_EQ(Format(diagnosis.Text, LanguageNamed("cs")),
            "Až sem to sedí. Tady kresba uhne z předlohy, na řádku 3.");
  ASSERT_TRUE(diagnosis.Note);
  EXPECT_EQ(Format(*diagnosis.Note, {}), "Look at the turn before it, on line 3.");
}

TEST(Diagnosis, PastTheMostStrokesSaysOnlyWhereTheDifferenceLies) {
  std::string program = "p(1) ri(90)\n";
  // Each round draws one pixel to the right and back and ends where it began, facing the same way.
  // A round is two strokes, so these alone go well past the number kept, and the f(300) after them
  // is no longer among the recorded strokes. Without a full recording no command can be named,
  // hence no place and the kind Other.
  for (std::size_t i = 0; i <= kMostRecordedStrokes; ++i) program += "f(1) ri(180) f(1) ri(180)\n";
  program += "f(300)";
  const Diagnosis diagnosis = DiagnoseAttempt(TaskOf("p(1) f(10)"), program);
  EXPECT_EQ(diagnosis.Kind, DiagnosisKind::Other);
  EXPECT_FALSE(diagnosis.Place);
  // The turtle starts in the middle of a picture 700 pixels wide, at 350, and draws to 650. The
  // middle ninth ends near 467, so about 117 pixels of the line lie in it and about 183 in the
  // ninth to its right, which is number 5.
  EXPECT_EQ(diagnosis.Cell, 5);  // most of the line to the right lies beside the middle
}

// A stroke's pixels are read from the rectangle it touched: many long slanting strokes would
// read the picture over and over, so past a bound of reads the strokes say nothing.
TEST(Diagnosis, ManyLongSlantingStrokesAreReadOnlySoFar) {
  const Task task = TaskOf("p(1) ri(45) f(300)");
  std::string program = "p(1) ri(45)\n";
  // A stroke of 300 at 45 degrees spans about 212 pixels each way, so its rectangle holds some
  // 45,000 pixels although the line itself covers few of them. A thousand such strokes would take
  // about 45 million reads. Each round returns to its start and heading, so the picture is the
  // same as without them.
  for (int i = 0; i < 500; ++i) program += "f(300) ri(180) f(300) ri(180)\n";
  EXPECT_EQ(DiagnoseAttempt(task, program + "f(300) ri(90) f(100)").Kind, DiagnosisKind::Other);
  // Without the strokes before it, the last one is where the drawing goes beyond the target.
  EXPECT_EQ(DiagnoseAttempt(task, "p(1) ri(45) f(300) ri(90) f(100)").Kind, DiagnosisKind::Extra);
}

TEST(Diagnosis, APictureOfAnotherSizeIsOnlySaidToDiffer) {
  const Task task = TaskOf("p(2) f(100)");
  const ComparisonTarget target(task.Target, task.Settings);
  const RecordedRun run("p(2) f(50)", task.MoveLimit);
  const DiagnosedRun drawn = run.Diagnosed();
  // Only the picture handed to Diagnose has another size; the comparison still comes from the full
  // one. Pixels of the two cannot be matched up by position, so neither a cell nor a command is
  // given, although the recording is at hand.
  const TBitmap small(100, 100);
  const Diagnosis diagnosis = Diagnose(task, target, target.Compare(run.Picture()),
                                       {drawn.Source, drawn.Recording, small, drawn.Redraw});
  EXPECT_EQ(diagnosis.Kind, DiagnosisKind::Other);
  EXPECT_EQ(diagnosis.Cell, -1);
  EXPECT_EQ(IdOf(diagnosis), "Your picture differs from the target.");
}

// A recording changes nothing of the picture, and a program drawn in another way matches, so it
// is never diagnosed.
TEST(Diagnosis, TheSameFigureDrawnAnotherWayMatchesAlsoWhenRecorded) {
  // Two separate things are checked for each variant. The recorded run must equal a plain run of
  // the same variant bit for bit, which shows that recording leaves the drawing alone. Then it
  // must match the figure's own picture by the comparison's rules, which is what keeps a pupil's
  // different but correct program from being diagnosed.
  for (const Figure& figure : StraightFigures()) {
    const TBitmap picture = DrawProgram(figure.Program);
    const ComparisonTarget target(picture, {});
    for (const std::string& variant : figure.SameInAnotherWay) {
      const RecordedRun run(variant, 1000000);
      const TBitmap drawn = DrawProgram(variant);
      EXPECT_TRUE(std::equal(run.Picture().Bits(),
                             run.Picture().Bits() + drawn.Width() * drawn.Height(), drawn.Bits()))
          << figure.Name << ": " << variant;
      EXPECT_TRUE(target.Compare(run.Picture()).Matches) << figure.Name << ": " << variant;
    }
  }
}

// What a pupil reads, in both languages: a main sentence of at most fifteen words, and its note.
// Colour counts in these tasks, which changes nothing for black figures.
TEST(Diagnosis, EachKindSaysItInEnglishAndCzech) {
  struct Case {
    const char* Target;
    const char* Attempt;
    const char* English;
    const char* Czech;
    const char* CzechNote;
  };
  // The cases below keep only pointers into this string, so it has to outlive them and must not be
  // changed while they are in use.
  const std::string square = "p(2) f(100) ri(90) f(100) ri(90) f(100) ri(90) f(100)";
  // The expected numbers follow from the programs. Sides of 90 instead of 100 are 10 percent
  // smaller. The moves ri(90) f(20) l(90) f(10) with the pen up carry the start 20 pixels right
  // and 10 up. Half a square lacks its right and bottom sides, which lie wholly within the middle
  // ninth, and so does the extra diagonal drawn after the closed square.
  const Case cases[] = {
      {"p(2) f(100)", "f(100)", "The pen is up: put it down with p(1) before the first f.",
       "Pero je zvednuté: napiš p(1) před prvním f, tím ho položíš.",
       "Želva začíná se zvednutým perem, takže se nic nenakreslí."},
      {"p(2) c(255,0,0) f(100)", "p(2) c(0,0,255) f(100)",
       "This colour is not the target's: write c(255,0,0).",
       "Tahle barva neodpovídá předloze: napiš c(255,0,0).", "Tvar sedí, liší se jen barva."},
      {square.c_str(), "p(2) f(100) l(90) f(100) l(90) f(100) l(90) f(100)",
       "The picture is mirrored: where you turn left, turn right.",
       "Obrázek je zrcadlově obrácený: kde se otáčíš doleva, otoč se doprava.",
       "Vyměň v programu každé l za ri a každé ri za l."},
      {square.c_str(), "ri(90) p(2) f(100) ri(90) f(100) ri(90) f(100) ri(90) f(100)",
       "Your picture is turned by 90° to the right: begin with l(90).",
       "Tvůj obrázek je otočený o 90° doprava: začni příkazem l(90).",
       "Pak želva vyrazí stejným směrem jako na předloze."},
      {square.c_str(), "p(2) f(90) ri(90) f(90) ri(90) f(90) ri(90) f(90)",
       "Your picture is 10 percent smaller: write f(100) instead of f(90).",
       "Tvůj obrázek je o 10 % menší: místo f(90) napiš f(100).",
       "Stejně jsou zkrácené všechny tahy: prodluž každé f."},
      {square.c_str(),
       "ri(90) f(20) l(90) f(10) p(2) f(100) ri(90) f(100) ri(90) f(100) ri(90) f(100)",
       "Your picture lies 20 px too far right and 10 px too high.",
       "Tvůj obrázek je o 20 px víc vpravo a o 10 px výš.",
       "Vynech tahy před položením pera: pak obrázek začne tam, kde želva stojí."},
      {square.c_str(), "p(2) f(100) ri(90) f(100)",
       "So far so good: the picture goes on after this command.",
       "Zatím dobře: po tomhle příkazu má obrázek pokračovat.", "Nejvíc toho chybí uprostřed."},
      {square.c_str(), "p(2) f(100) ri(90) f(100) ri(90) f(100) ri(90) f(100) ri(45) f(100)",
       "The whole picture is drawn, but this command draws something extra.",
       "Celý obrázek už je nakreslený, ale tenhle příkaz kreslí něco navíc.",
       "Nejvíc toho přebývá uprostřed."},
      {square.c_str(), "p(2) f(100) ri(90) f(100) ri(60) f(100) ri(90) f(100)",
       "Up to here it matches. Here the drawing leaves the target: f(100) on line 1.",
       "Až sem to sedí. Tady kresba uhne z předlohy: f(100) na řádku 1.",
       "Podívej se na otočení před ním: ri(60) na řádku 1."},
  };
  const Language czech = LanguageNamed("cs");
  for (const Case& c : cases) {
    const Diagnosis diagnosis = DiagnoseAttempt(TaskOf(c.Target, true), c.Attempt);
    EXPECT_EQ(Format(diagnosis.Text, {}), c.English) << c.Attempt;
    EXPECT_EQ(Format(diagnosis.Text, czech), c.Czech) << c.Attempt;
    ASSERT_TRUE(diagnosis.Note) << c.Attempt;
    EXPECT_EQ(Format(*diagnosis.Note, czech), c.CzechNote) << c.Attempt;
    for (const std::string& sentence :
         {Format(diagnosis.Text, {}), Format(diagnosis.Text, czech)}) {
      std::istringstream words(sentence);
      // Words are split at white space, so "f(100)" is one word and "10 %" is two. The English
      // sentence for leaving the target has exactly fifteen, so one more word in it fails here.
      // The note is not counted.
      EXPECT_LE(std::distance(std::istream_iterator<std::string>(words),
                              std::istream_iterator<std::string>()),
                15)
          << sentence;
    }
  }
}

}  // namespace
