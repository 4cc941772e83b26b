// --check: a table of small learner programs, each with the finding it must give (place, kind,
// its sentence in English and in Czech, the gist of its note, its hint), and programs laid out
// unusually that must give none. The same table runs in a made-up language that wraps every
// sentence of the catalogue in ⟦ ⟧, which catches a sentence made outside the catalogue.
#include "ProgramCheck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <sstream>

#include "Language.h"
#include "Repeats.h"
#include "support/TestCatalogues.h"

#include "TurtleRun.h"
#include "support/TempFolder.h"
#include "support/TestHost.h"

namespace {

// Stands in for whatever shows the findings to a pupil: it keeps them in the order the check hands
// them over, which is the order the tests index and search them in.
class Findings : public FindingSink {
 public:
  // The finding is copied, so the list stays usable after the check that made it is gone.
  void Add(const Finding& finding) override { all.push_back(finding); }
  std::vector<Finding> all;
};

// What is left of one check once its folder, source map and ProgramCheck are gone. All of it is
// held by value, so a test can keep it, and can hold the results of two checks side by side, as
// ExpectHintsMend does.
struct Checked {
  std::vector<Finding> findings;
  // How the run ended: the tests read why it stopped, the count it stopped at and how many forward
  // moves were carried out.
  RunOutcome outcome;
  // The check's own count of what it reported. Tests compare it with findings.size(), so a finding
  // counted but not handed to the sink, or the other way round, is noticed.
  int reported = 0;
  std::optional<std::string> line1;
};

// The one place where the tables' programs are run under the check; the other two overloads end
// here. The caller brings the host, so a test can set its move limit beforehand. The source is
// written byte for byte to a folder of its own, since the check and the run both take the program
// as a file.
Checked Check(const std::string& source, TestHost& host) {
  TempFolder folder;
  WriteBytes(folder / "prog.txt", source);
  // The sink and the map are declared before the check that uses them, so they are destroyed after
  // it.
  Findings sink;
  SourceMap map;
  ProgramCheck check(folder / "prog.txt", map, sink);
  // The run gets the same map and check that were built above: the check follows the program while
  // it runs, and so must exist before the run starts.
  RunTurtleProgram({folder / "prog.txt", folder / "data.txt"}, host, nullptr, {&map, &check});
  // Finish comes after the run and before the results are read, so whatever it still reports is in
  // the sink by the time the list is copied.
  check.Finish();
  // The values are taken while the check and the folder still exist; the braces evaluate them from
  // left to right.
  return {sink.all, check.Outcome(), check.Reported(), check.SourceLines()(1)};
}

// For programs that need nothing special of the host. A fresh host for each check keeps one
// program's drawing and turtle position out of the next.
Checked Check(const std::string& source) {
  TestHost host;
  return Check(source, host);
}

// The findings as text for failure messages, one line each. For the table's first row the line
// begins with 2:3-8, then come the kind's name and the sentence, then [hint: ri(90)]. An empty
// hint, which means delete, prints as [hint: ], while a missing hint prints nothing, so the two
// can be told apart. Without a language argument the sentences come out in English.
std::string Listed(const std::vector<Finding>& findings, const Language& language = {}) {
  std::string text;
  for (const Finding& f : findings) {
    text += std::to_string(f.Place.Line) + ":" + std::to_string(f.Place.Column) + "-" +
            std::to_string(f.Place.EndColumn) + " " + KindName(f.Kind) + ": " +
            Format(f.Text, language) + (f.Hint ? " [hint: " + *f.Hint + "]" : "") +
            (f.Note ? " [note: " + Format(f.Note->Text, language) + "]" : "") + "\n";
  }
  return text;
}

// The words of a sentence, a quoted piece of the program counting as one.
std::size_t WordsOf(const std::string& sentence) {
  // A quoted piece runs from one ' to the next, whatever stands between, and shrinks to a single
  // Q, so the length of the pupil's own text does not count against the sentence. Thus "'rt' is
  // not a command: to turn right, write ri(90)." becomes "Q is not a command: to turn right, write
  // ri(90)." and counts as ten words.
  const std::string unquoted = std::regex_replace(sentence, std::regex("'[^']*'"), "Q");
  std::size_t words = 0;
  bool inWord = false;
  for (const char c : unquoted) {
    const bool blank = c == ' ';
    // A word is counted at its first character after a blank or at the start, so several blanks in
    // a row, or blanks at the ends, add nothing. Punctuation belongs to the word it touches.
    if (!blank && !inWord) ++words;
    inWord = !blank;
  }
  return words;
}

// One row of the table: a program and everything its check must say. The rows are filled in by
// position, so the order of the members matters; the last has a default, which lets a row leave it
// out.
struct FindingCase {
  std::string source;
  // Line, first column and last column, all counted from 1, with the last column included. Columns
  // count bytes, not letters: rt(90) after two blanks is 3 to 8, and the degree sign after ri(90
  // takes columns 6 and 7.
  FindingPlace place;
  // Also how the finding is picked: the first one of this kind is compared with the row, so a
  // program with several findings may list them in any order as long as their number is right.
  FindingKind kind;
  std::string english;  // the finding's sentence
  // Compared as a whole, like the English one: a changed word in either catalogue has to be
  // changed here too.
  std::string czech;
  std::string note;  // words of its English note, "" where it has none
  // No value means the finding must have no hint. An empty string is a hint of its own and means
  // that the span is to be deleted, as for the px in f(100px).
  std::optional<std::string> hint;
  std::size_t count;  // all findings of the program: one per mistake
  // High enough to play no part in the other rows; the row on the move limit sets 2 so that its
  // third move is refused.
  std::int32_t moveLimit = 1000000;
};

// Carries the row's move limit over to the host before the run. A test that passes only the row's
// source to Check gets the host's own limit instead.
Checked Check(const FindingCase& c) {
  TestHost host;
  host.moveLimit = c.moveLimit;
  return Check(c.source, host);
}

// Runs each test once for every row. googletest builds a new fixture object for each of these
// runs, so checked_ starts empty and no row sees another's findings.
class FindingTable : public testing::TestWithParam<FindingCase> {
 protected:
  // The program's findings, and the first of the case's kind among them.
  const Finding& Found() {
    const FindingCase& c = GetParam();
    // The result goes into the member, not a local, because the reference returned below points
    // into it. For the same reason a second call of Found() within a test would leave the first
    // reference dangling.
    checked_ = Check(c);
    const auto found = std::find_if(checked_.findings.begin(), checked_.findings.end(),
                                    [&](const Finding& f) { return f.Kind == c.kind; });
    if (found == checked_.findings.end()) {
      // ADD_FAILURE records the failure and goes on. The ASSERT macros return without a value, so
      // they cannot be used in a function that returns a reference.
      ADD_FAILURE() << c.source << "\n" << Listed(checked_.findings);
      // Static, so the reference is still good after the return. The test then goes on with an
      // empty finding: its comparisons may fail as well, but it does not crash.
      static const Finding kNone{};
      return kNone;
    }
    return *found;
  }
  // Filled by Found(), so a test must call that before it reads the list.
  Checked checked_;
};

// The main test of the table: it holds the first finding of the row's kind against each column of
// the row, and the number of findings against the row's count. EXPECT is used for the comparisons
// so that one run shows all that differs, with the whole list beside it.
TEST_P(FindingTable, NamesTheMistakeWhereItIsAndWhatToWrite) {
  const FindingCase& c = GetParam();
  // This call runs the check, so it has to stand before the list is made from checked_.
  const Finding& found = Found();
  const std::string listed = Listed(checked_.findings);
  // Counts the findings of all kinds: a mistake that is reported a second time under another kind
  // fails here even though the expected finding is right.
  EXPECT_EQ(checked_.findings.size(), c.count) << c.source << "\n" << listed;
  EXPECT_EQ(checked_.reported, static_cast<int>(checked_.findings.size()));
  EXPECT_EQ(found.Place.Line, c.place.Line) << listed;
  EXPECT_EQ(found.Place.Column, c.place.Column) << listed;
  EXPECT_EQ(found.Place.EndColumn, c.place.EndColumn) << listed;
  EXPECT_EQ(Format(found.Text, {}), c.english) << listed;
  // Compared as optionals, so a missing hint and an empty one are different answers.
  EXPECT_EQ(found.Hint, c.hint) << listed;
  if (c.note.empty()) {
    // A row with an empty note demands that there is none, so a note that appears unexpectedly is
    // caught.
    EXPECT_FALSE(found.Note) << listed;
  } else {
    // Stops the test here if there is no note, because the next line dereferences it.
    ASSERT_TRUE(found.Note) << listed;
    EXPECT_NE(Format(found.Note->Text, {}).find(c.note), std::string::npos) << listed;
  }
}

// Formats the same finding in another language without a second run: a finding holds its text in a
// form that is put into words only by Format, so the language plays no part in the check itself.
TEST_P(FindingTable, SaysItInCzech) {
  const Finding& found = Found();
  EXPECT_EQ(Format(found.Text, LanguageNamed("cs")), GetParam().czech)
      << Listed(checked_.findings, LanguageNamed("cs"));
}

// At most fifteen words, a quoted piece of the program counting as one.
TEST_P(FindingTable, SentenceIsShortInBothLanguages) {
  // No program is run here. The limit is checked on the sentences as the table has them, and the
  // two tests above hold those equal to what the check says.
  const FindingCase& c = GetParam();
  EXPECT_LE(WordsOf(c.english), 15u) << c.english;
  EXPECT_LE(WordsOf(c.czech), 15u) << c.czech;
}

// Every sentence of every finding comes whole from the catalogue: in the made-up language each
// is wrapped in ⟦ ⟧, with nothing outside.
TEST_P(FindingTable, EverySentenceComesFromTheCatalogue) {
  // Declared before the language, which keeps only a pointer to it: the catalogue has to live as
  // long as sentences are formatted in that language.
  const Catalogue pseudo(TestCatalogueBytes("qps"));
  // Without this, a catalogue that failed to load would look like a long list of sentences made
  // outside it.
  ASSERT_FALSE(pseudo.Empty());
  const Language language{"qps", &pseudo};
  // Both marks must be there. A sentence put together from a catalogue part and a piece added in
  // front or behind would lack one of them at its end.
  auto wrapped = [](const std::string& sentence) {
    return sentence.starts_with("\u27E6") && sentence.ends_with("\u27E7");
  };
  // Looks at all findings of the program, not only the one the row names, and at their notes, so
  // sentences that only come up as a second finding are covered too.
  const Checked checked = Check(GetParam());
  for (const Finding& finding : checked.findings) {
    EXPECT_TRUE(wrapped(Format(finding.Text, language))) << Listed({finding}, language);
    if (finding.Note) {
      EXPECT_TRUE(wrapped(Format(finding.Note->Text, language))) << Listed({finding}, language);
    }
  }
}

// The source with every hint written in its span's place, from the last to the first; nullopt
// where two spans overlap.
std::optional<std::string> WithHintsApplied(const std::string& source,
                                            const std::vector<Finding>& findings) {
  // Every place of a finding with its own hint, its repeats' among them.
  std::vector<RepeatPlace> hinted;
  // A finding and its later places are put into one flat list, as the replacement below treats
  // them alike.
  for (const Finding& finding : findings) {
    // The test is whether a hint is present, not whether it has text: an empty hint is kept and
    // deletes its span.
    if (finding.Hint) hinted.push_back({finding.Place, finding.Hint});
    for (const RepeatPlace& repeat : finding.Repeats) {
      if (repeat.Hint) hinted.push_back(repeat);
    }
  }
  // From the end of the program towards its start, because a hint may be longer or shorter than
  // what it replaces. Done the other way round, the first replacement in a line would shift the
  // columns of those after it.
  std::sort(hinted.begin(), hinted.end(), [](const RepeatPlace& a, const RepeatPlace& b) {
    return std::pair(a.Place.Line, a.Place.Column) > std::pair(b.Place.Line, b.Place.Column);
  });
  // Split by hand at each line feed so that joining gives back the same bytes: a source that ends
  // in a line feed yields an empty last line, and a carriage return stays at the end of its line.
  std::vector<std::string> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = source.find('\n', start);
    // On the last line the count is npos, which takes all that is left.
    lines.push_back(source.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // The place handled just before, that is, the next one further on in the program.
  const RepeatPlace* later = nullptr;
  for (const RepeatPlace& finding : hinted) {
    const FindingPlace& place = finding.Place;
    // Both ends of a span are included, so two spans meet as soon as the later one starts at or
    // before the earlier one's last column. With a span 3 to 5, one starting at 5 overlaps and one
    // starting at 6 does not. The sort makes the check against a single neighbour enough, since
    // each span already passed was found clear of the one after it.
    if (later && later->Place.Line == place.Line && later->Place.Column <= place.EndColumn) {
      return std::nullopt;
    }
    // Line numbers start at 1. at() throws if a finding names a line the source does not have,
    // which fails the test instead of writing outside the vector.
    std::string& line = lines.at(place.Line - 1);
    // Columns start at 1 and the last is included, hence the - 1 and the + 1: rt(90) at 3 to 8
    // becomes replace(2, 6, "ri(90)"). A hint containing several commands goes in as it stands, on
    // the one line.
    line.replace(place.Column - 1, place.EndColumn - place.Column + 1, *finding.Hint);
    later = &finding;
  }
  std::string mended;
  // The line feed goes between lines, not after the last, which undoes the split exactly.
  for (std::size_t i = 0; i < lines.size(); ++i) mended += (i ? "\n" : "") + lines[i];
  return mended;
}

// Writing every hint mends what the hinted findings say and makes no new mistake: what is
// left are the findings that had no hint, and what the mended run now draws.
void ExpectHintsMend(const std::string& source) {
  // Checks the source, writes in its hints and checks the result. The source runs on a host with
  // its own move limit, whatever limit a table row has.
  const Checked checked = Check(source);
  const auto mended = WithHintsApplied(source, checked.findings);
  // Returns from this helper only; the test that called it goes on.
  ASSERT_TRUE(mended) << "hints overlap\n" << Listed(checked.findings);
  // These kinds depend on what the run happens to draw. A mended program runs further or moves
  // elsewhere, so they may come or go without any hint being wrong, and are left out of the
  // comparison on both sides.
  auto aboutTheDrawing = [](const Finding& finding) {
    return finding.Kind == FindingKind::NothingDrawn || finding.Kind == FindingKind::OffPicture ||
           finding.Kind == FindingKind::MoveLimitStop;
  };
  // What may still be there afterwards, with its number: two unhinted findings of a kind allow
  // two, and a third would count as new.
  std::multiset<FindingKind> unhinted;
  for (const Finding& finding : checked.findings) {
    // Only the finding's own hint is looked at here, not those of its repeats.
    if (!finding.Hint && !aboutTheDrawing(finding)) unhinted.insert(finding.Kind);
  }
  // The mended text goes through the same check as a program of its own, so a hint that is itself
  // a mistake is reported like any other.
  const Checked after = Check(*mended);
  // Each finding that remains has to be one that was expected to remain. For
  // "p(1)\nf(100px)\nf(10))" the hint deletes px, which leaves p(1), f(100) and f(10)) with one
  // ')' more than its commands need; that spare one is forgiven below.
  for (const Finding& finding : after.findings) {
    if (aboutTheDrawing(finding)) continue;
    // A ")" that a word lost to a mistake used up is spare once the hints mend that word.
    if (finding.Kind == FindingKind::ExtraParen && checked.reported > 0) continue;
    // Matched by kind alone, since the hints may have moved the place and changed the words quoted
    // in the sentence.
    const auto left = unhinted.find(finding.Kind);
    EXPECT_NE(left, unhinted.end()) << "after the hints:\n"
                                    << *mended << "\n"
                                    << Listed(after.findings) << "before:\n"
                                    << Listed(checked.findings);
    // Erasing through the iterator takes away one entry. Erasing by kind would take them all, and
    // a second finding rightly left over would then be called new.
    if (left != unhinted.end()) unhinted.erase(left);
  }
}

// Rows without a hint go through this too: their source stays as it is, and the second check must
// find no more than the first.
TEST_P(FindingTable, HintsMendWhatTheySay) {
  ExpectHintsMend(GetParam().source);
}

// A finding has a hint as its kind's row says: always, never, or where the check can tell.
void ExpectHintsAsTheirKindsSay(const std::vector<Finding>& findings) {
  // Reads the rule from the row that the check keeps for the kind. Under the third rule, neither
  // always nor never, a finding may have a hint or not, and nothing is asked of it here.
  for (const Finding& finding : findings) {
    const HintRule rule = RowOf(finding.Kind).Hint;
    if (rule == HintRule::Always) {
      EXPECT_TRUE(finding.Hint) << Listed({finding});
    } else if (rule == HintRule::Never) {
      EXPECT_FALSE(finding.Hint) << Listed({finding});
    }
  }
}

// Covers all findings of a row's program, so a kind is tested also where it comes up beside
// another mistake.
TEST_P(FindingTable, HintAsItsKindSays) {
  ExpectHintsAsTheirKindsSay(Check(GetParam()).findings);
}

// The run carries out one word for each ')', so many programs end in a spare one: it pays for a
// piece left over by the mistake and keeps an early stop from blurring the row. Literals are split
// after some \x escapes because such an escape swallows every hex digit that follows: "\x99" "edu"
// must not read on into ed. Sources with zero bytes are given with their length, as a plain
// literal would end at the first. The position of a row names its file when the tables are written
// out.
const FindingCase kFindingCases[] = {
    // Habits from other turtle languages, each with what to write.
    FindingCase{"p(1)\n  rt(90)\nf(10))",
                {2, 3, 8},
                FindingKind::UnknownWord,
                "'rt' is not a command: to turn right, write ri(90).",
                "'rt' není příkaz: aby se želva otočila doprava, napiš ri(90).",
                "",
                "ri(90)",
                1},
    FindingCase{"p(1)\nfd 100\nri(90)\n",
                {2, 1, 6},
                FindingKind::MissingOpenParen,
                "'fd 100' has no '(' and runs into what follows: write f(100).",
                "'fd 100' nemá '(' a spojí se s tím, co je za ním: napiš f(100).",
                "The run reads 'fd100ri', swallowing 'ri(90)' on line 3.",
                "f(100)",
                1},
    FindingCase{"p(1)\nri 90\nf(50)\n",
                {2, 1, 5},
                FindingKind::MissingOpenParen,
                "'ri 90' has no '(' and runs into what follows: write ri(90).",
                "'ri 90' nemá '(' a spojí se s tím, co je za ním: napiš ri(90).",
                "The run reads 'ri90f', swallowing 'f(50)' on line 3.",
                "ri(90)",
                2},
    FindingCase{"pendown\nf(100)\n",
                {1, 1, 7},
                FindingKind::MissingOpenParen,
                "'pendown' has no '(' and runs into what follows: write p(1).",
                "'pendown' nemá '(' a spojí se s tím, co je za ním: napiš p(1).",
                "The run reads 'pendownf', swallowing 'f(100)' on line 2.",
                "p(1)",
                2},
    FindingCase{"p(1)\nFORWARD(100)\n",
                {2, 1, 12},
                FindingKind::CapitalLetters,
                "'FORWARD' is in capitals, but commands are small letters: write f(100).",
                "'FORWARD' má velká písmena, ale příkazy se píšou malými: napiš f(100).",
                "",
                "f(100)",
                1},
    FindingCase{
        "p(1)\nrepeat 4 [\nf(100)\nri(90)\n]\n",
        {2, 1, 10},
        FindingKind::NoLoops,
        "'repeat 4 [' is not a command: there are no loops, so write the commands out again.",
        "'repeat 4 [' není příkaz: opakování tu není, napiš příkazy víckrát za sebou.",
        "It swallows 'f(100)' on line 3, so the program stops early, at 'ri(90)' on line 4.",
        std::nullopt,
        3},
    FindingCase{"p(1)\nx=50\nf(x)\n",
                {2, 1, 4},
                FindingKind::NoVariables,
                "There are no variables: write the number itself instead of 'x=50'.",
                "Proměnné tu nejsou: místo 'x=50' napiš přímo číslo.",
                "It swallows 'f(x)' on line 3, so the program stops early, at 'x)' on line 3.",
                std::nullopt,
                3},
    FindingCase{"p(1) f(10) if(1){ f(10) } else { f(20) } ))\n",
                {1, 27, 32},
                FindingKind::NoElse,
                "'else {' is not a command: there is no 'else', write a second if.",
                "'else {' není příkaz: „jinak“ (else) tu není, napiš další if.",
                "It swallows '{' on line 1, so the program stops early, at 'f(20)' on line 1.",
                std::nullopt,
                2},
    FindingCase{"p(1) f(10) 1(90) f(10)",
                {1, 12, 12},
                FindingKind::UnknownWord,
                "The digit 1 stands for the letter l: write l(90).",
                "Tady je číslice 1 místo písmene l: napiš l(90).",
                "So the program has one ')' too few and stops early, at 'f(10)' on line 1.",
                "l",
                1},
    // The ')' missing, and what stands in its place.
    FindingCase{"p(1)\nforward(100\nf(50)\nforward(100)\n",
                {2, 1, 11},
                FindingKind::MissingParen,
                "'forward(100' is missing its ')': write forward(100).",
                "U 'forward(100' chybí závorka ')': napiš forward(100).",
                "So the program has one ')' too few and stops early, at 'forward(100)' on line 4.",
                "forward(100)",
                1},
    FindingCase{"p(1)\nf(100]\nri(90)\nf(10)\n",
                {2, 6, 6},
                FindingKind::WrongParen,
                "']' stands where ')' belongs: write ')'.",
                "']' je tam, kam patří ')': napiš ')'.",
                "So the program has one ')' too few and stops early, at '90)' on line 3.",
                ")",
                1},
    FindingCase{"p(1)\nf(100;\nri(90)\nf(10)\n",
                {2, 6, 6},
                FindingKind::WrongParen,
                "';' stands where ')' belongs: write ')'.",
                "';' je tam, kam patří ')': napiš ')'.",
                "So the program has one ')' too few and stops early, at '90)' on line 3.",
                ")",
                1},
    // Numbers that do not mean what they look like.
    FindingCase{"p(1)\nf(050)\n",
                {2, 3, 5},
                FindingKind::OctalNumber,
                "'050' begins with 0: write it without the 0, as 50.",
                "'050' začíná nulou: napiš ho bez ní, jako 50.",
                "A number that begins with 0 is counted in eights: it is 40, not 50.",
                "50",
                1},
    FindingCase{"p(1)\nf(10)\nf(08)\n",
                {3, 3, 4},
                FindingKind::OctalNumber,
                "'08' begins with 0: write it without the 0, as 8.",
                "'08' začíná nulou: napiš ho bez ní, jako 8.",
                "'8' is left over and read as a word that does nothing.",
                "8",
                1},
    FindingCase{"p(1)\nf(99999999999)\n",
                {2, 3, 13},
                FindingKind::NumberTooBig,
                "'99999999999' is too big: a number can be at most 2147483647.",
                "'99999999999' je moc velké: číslo může být nejvýš 2147483647.",
                "It becomes 1215752191.",
                std::nullopt,
                1},
    FindingCase{"p(1)\nf(10.5)\n",
                {2, 3, 6},
                FindingKind::DecimalNumber,
                "'10.5' has a decimal point, but numbers are whole: write 10.",
                "'10.5' má desetinnou tečku, ale čísla jsou jen celá: napiš 10.",
                "'.5' is left over and read as a word that does nothing.",
                "10",
                1},
    FindingCase{"p(1)\nf(10,5)\n",
                {2, 3, 6},
                FindingKind::DecimalNumber,
                "'10,5' has a decimal comma, but numbers are whole: write 10.",
                "'10,5' má desetinnou čárku, ale čísla jsou jen celá: napiš 10.",
                "'5' is left over and read as a word that does nothing.",
                "10",
                1},
    FindingCase{"p(1)\nf(100px)\nf(10))\n",
                {2, 6, 7},
                FindingKind::UnitAfterNumber,
                "'100px' has a unit, but numbers have none: delete 'px'.",
                "'100px' má jednotku, ale čísla žádné nemají: smaž 'px'.",
                "'px' is left over and read as p: a pen 100 wide.",
                "",
                1},
    FindingCase{"p(1)\nri(90\xC2\xB0)\nf(10))\n",
                {2, 6, 7},
                FindingKind::UnitAfterNumber,
                "'90°' has a degree sign, but numbers have none: delete '°'.",
                "'90°' má znak stupňů, ale čísla ho nemají: smaž '°'.",
                "'°' is left over and read as a word that does nothing.",
                "",
                1},
    FindingCase{"p(1)\nf(1O0)\n",
                {2, 4, 5},
                FindingKind::LetterInNumber,
                "'1O0' has the letter O where a zero belongs: write 100.",
                "'1O0' má písmeno O místo nuly: napiš 100.",
                "'O0' is left over and read as a word that does nothing.",
                "00",
                1},
    FindingCase{"p(1)\nif(4){ f(10) ri(90) }))\n",
                {2, 1, 21},
                FindingKind::IfNotALoop,
                "'if(4)' carries out the commands in its { } only once.",
                "'if(4)' provede příkazy ve svých { } jen jednou.",
                "There are no loops: to repeat commands, write them out as many times.",
                "f(10) ri(90) f(10) ri(90) f(10) ri(90) f(10) ri(90)",
                1},
    FindingCase{"p(1)\nif(3){\nf(10)\n}))\n",
                {2, 1, 5},
                FindingKind::IfNotALoop,
                "'if(3)' carries out the commands in its { } only once.",
                "'if(3)' provede příkazy ve svých { } jen jednou.",
                "There are no loops: to repeat commands, write them out as many times.",
                std::nullopt,
                1},
    // Colours.
    FindingCase{"p(1)\nc(red)\nf(100))\n",
                {2, 1, 6},
                FindingKind::ColourName,
                "'c(red)' needs three numbers from 0 to 255: write c(255,0,0).",
                "'c(red)' potřebuje tři čísla od 0 do 255: napiš c(255,0,0).",
                "The colour stays as it was, and 'red' is read as a word that does nothing.",
                "c(255,0,0)",
                1},
    FindingCase{"p(1)\nc(#ff0000)\nf(100))\n",
                {2, 1, 10},
                FindingKind::ColourName,
                "'c(#ff0000)' needs three numbers from 0 to 255: write c(255,0,0).",
                "'c(#ff0000)' potřebuje tři čísla od 0 do 255: napiš c(255,0,0).",
                "The colour stays as it was, and '#ff0000' is read as a word that does nothing.",
                "c(255,0,0)",
                1},
    FindingCase{"p(1)\nc(255,0)\nf(10)\n",
                {2, 1, 8},
                FindingKind::MissingNumber,
                "'c(255,0)' has only two numbers: a colour needs three, for red, green and blue.",
                "'c(255,0)' má jen dvě čísla: barva potřebuje tři, pro červenou, zelenou a modrou.",
                "So blue is 0.",
                std::nullopt,
                1},
    FindingCase{"p(1)\nc(300,-5,7) f(1)",
                {2, 1, 11},
                FindingKind::ColourRange,
                "A colour's numbers go from 0 to 255: 300 becomes 255, -5 becomes 0.",
                "Čísla barvy jsou od 0 do 255: z 300 bude 255, z -5 bude 0.",
                "",
                std::nullopt,
                1},
    // A colour's numbers apart by something other than commas, or in other brackets: one
    // mistake, whatever the run made of the pieces, and the hint keeps the numbers.
    FindingCase{"p(2)\nc(255 0 0)\nf(100)\n",
                {2, 1, 10},
                FindingKind::ColourSeparators,
                "Put commas between a colour's numbers: write c(255,0,0).",
                "Mezi čísla barvy dej čárky: napiš c(255,0,0).",
                "The run reads the colour as red 255, green 0, blue 0.",
                "c(255,0,0)",
                1},
    FindingCase{"p(2)\nc(255;128;0)\nf(100)\n",
                {2, 1, 12},
                FindingKind::ColourSeparators,
                "Put commas between a colour's numbers: write c(255,128,0).",
                "Mezi čísla barvy dej čárky: napiš c(255,128,0).",
                "stops early, at 'f(100)' on line 3.",
                "c(255,128,0)",
                1},
    FindingCase{"p(2)\nc(0/128/0) f(100)\n",
                {2, 1, 10},
                FindingKind::ColourSeparators,
                "Put commas between a colour's numbers: write c(0,128,0).",
                "Mezi čísla barvy dej čárky: napiš c(0,128,0).",
                "stops early, at 'f(100)' on line 2.",
                "c(0,128,0)",
                1},
    FindingCase{"p(2)\nc{255.255.0}\nf(100)\nf(1)\n",
                {2, 1, 12},
                FindingKind::ColourSeparators,
                "A colour's numbers go in '(' ')' with commas between: write c(255,255,0).",
                "Čísla barvy patří do '(' ')' a mezi ně čárky: napiš c(255,255,0).",
                "stops early, at 'f(100)' on line 3.",
                "c(255,255,0)",
                1},
    FindingCase{"p(2)\nc[0,0,255]\nf(100)\n",
                {2, 1, 10},
                FindingKind::ColourSeparators,
                "A colour's numbers go in '(' ')' with commas between: write c(0,0,255).",
                "Čísla barvy patří do '(' ')' a mezi ně čárky: napiš c(0,0,255).",
                "stops early, at ']' on line 2.",
                "c(0,0,255)",
                2},
    FindingCase{"p(2)\nc 255 0 0\nf(10)\nf(10)\n",
                {2, 1, 9},
                FindingKind::MissingOpenParen,
                "'c 255 0 0' has no '(' and runs into what follows: write c(255,0,0).",
                "'c 255 0 0' nemá '(' a spojí se s tím, co je za ním: napiš c(255,0,0).",
                "The run reads 'c25500f', swallowing 'f(10)' on line 3.",
                "c(255,0,0)",
                1},
    FindingCase{"p(2)\nbarva(0,0,255)\nf(10)\n",
                {2, 1, 14},
                FindingKind::UnknownWord,
                "'barva' is not a command: for a colour, write c(0,0,255).",
                "'barva' není příkaz: barvu nastavíš takto: c(0,0,255).",
                "stops early",
                "c(0,0,255)",
                1},
    // Characters pasted from documents.
    FindingCase{"p(1)\nf(\xE2\x88\x92"
                "10)\n",
                {2, 3, 5},
                FindingKind::LookAlikeCharacter,
                "'−' (U+2212) looks like '-' but is another character: type '-'.",
                "'−' (U+2212) vypadá jako '-', ale je to jiný znak: napiš '-'.",
                "So 'f' finds no number and uses 1 again, the last number read.",
                "-",
                1},
    FindingCase{"p(1) f(10)\xC2\xA0ri(90) f(10))",
                {1, 11, 12},
                FindingKind::LookAlikeCharacter,
                "A special blank (U+00A0) stands here: type an ordinary blank.",
                "Tady je zvláštní mezera (U+00A0): napiš obyčejnou mezeru.",
                "So ' ri' is not a command, and nothing happens here.",
                " ",
                1},
    FindingCase{"\xEF\xBB\xBFp(1)\nf(100))\n",
                {1, 1, 3},
                FindingKind::LookAlikeCharacter,
                "An invisible character (U+FEFF) stands at the start of the file: delete it.",
                "Na začátku souboru je neviditelný znak (U+FEFF): smaž ho.",
                "Some editors write it; because of it, 'p' is not a command.",
                "",
                2},
    FindingCase{"p(1)\nf\xEF\xBC\x88"
                "100\xEF\xBC\x89\nf(10)\n",
                {2, 2, 4},
                FindingKind::LookAlikeCharacter,
                "'（' (U+FF08) looks like '(' but is another character: type '('.",
                "'（' (U+FF08) vypadá jako '(', ale je to jiný znak: napiš '('.",
                "So 'f（100）' does not do what it shows.",
                "(",
                1},
    FindingCase{std::string("p\x00(\x00"
                            "1\x00)\x00",
                            8),
                {1, 1, 2},
                FindingKind::Utf16File,
                "This file cannot be read: save it as plain text.",
                "Tento soubor nejde přečíst: ulož ho jako prostý text.",
                "Every letter has a zero byte beside it (UTF-16), so no command can be read.",
                std::nullopt,
                1},
    FindingCase{
        "{\\rtf1\\ansi p(2) f(100)}",
        {1, 1, 5},
        FindingKind::WordProcessorFile,
        "This file is a word processor's document: save it as plain text.",
        "Tento soubor je dokument z Wordu nebo podobného programu: ulož ho jako prostý text.",
        "Its formatting is read as commands, so the program does not run as written.",
        std::nullopt,
        1},
    FindingCase{
        std::string("PK\x03\x04\x14\0\x06\0", 8),
        {1, 1, 2},
        FindingKind::WordProcessorFile,
        "This file is a word processor's document: save it as plain text.",
        "Tento soubor je dokument z Wordu nebo podobného programu: ulož ho jako prostý text.",
        "Its formatting is read as commands, so the program does not run as written.",
        std::nullopt,
        1},
    FindingCase{"1. p(2)\n2. f(100)\n3. ri(90)\n4. f(100)\n",
                {1, 1, 2},
                FindingKind::NumberedLines,
                "The lines are numbered: delete the numbers at their starts.",
                "Řádky jsou očíslované: smaž čísla na jejich začátku.",
                "So the program has one ')' too few and stops early, at '3. ri(90)' on line 3.",
                std::nullopt,
                1},
    // Comments the language does not have.
    FindingCase{"// a square\np(1)\nf(100)\n",
                {1, 1, 11},
                FindingKind::NoComments,
                "There are no comments: put '// a square' inside if(0){ }, or delete it.",
                "Komentáře tu nejsou: dej '// a square' dovnitř if(0){ } nebo to smaž.",
                "It swallows 'p(1)' on line 2, so the program stops early, at 'f(100)' on line 3.",
                "if(0){ // a square }",
                1},
    FindingCase{"p(1) f(10)\n# side\nf(20)\nf(20)\n",
                {2, 1, 6},
                FindingKind::NoComments,
                "There are no comments: put '# side' inside if(0){ }, or delete it.",
                "Komentáře tu nejsou: dej '# side' dovnitř if(0){ } nebo to smaž.",
                "It swallows 'f(20)' on line 3, so the program stops early, at 'f(20)' on line 4.",
                "if(0){ # side }",
                1},
    FindingCase{"p(1) f(10) # side\nf(20)\nf(20)\n",
                {1, 12, 17},
                FindingKind::NoComments,
                "There are no comments: put '# side' inside if(0){ }, or delete it.",
                "Komentáře tu nejsou: dej '# side' dovnitř if(0){ } nebo to smaž.",
                "It swallows 'f(20)' on line 2",
                "if(0){ # side }",
                1},
    // The count of ')' that ends the run: the note of its cause says so, and what lies past
    // the stop is checked too.
    FindingCase{"p(1)\n  rt(90)\nf(1)\nf(2)",
                {2, 3, 8},
                FindingKind::UnknownWord,
                "'rt' is not a command: to turn right, write ri(90).",
                "'rt' není příkaz: aby se želva otočila doprava, napiš ri(90).",
                "So the program has one ')' too few and stops early, at 'f(2)' on line 4.",
                "ri(90)",
                1},
    FindingCase{"fd 100\nrt 90\n",
                {1, 1, 2},
                FindingKind::ParenCountStop,
                "The program has no ')', so nothing runs: write commands like f(100).",
                "Program nemá žádnou ')', takže se nic neprovede: piš příkazy jako f(100).",
                "The program carries out one word for each ')' it has.",
                std::nullopt,
                2},
    FindingCase{"p(1) if(1){ f(10) } f(20)",
                {1, 19, 19},
                FindingKind::ParenCountStop,
                "The program stops here: each '{' and '}' it reads also uses up a ')'.",
                "Program tady skončí: každá '{' a '}' také spotřebuje jednu ')'.",
                "The program carries out one word for each ')', and it has 4: '}' and all "
                "after it are left out.",
                std::nullopt,
                1},
    // What draws nothing, said once, by its cause.
    FindingCase{"f(100)\nri(90)\nf(100)\n",
                {1, 1, 6},
                FindingKind::NothingDrawn,
                "The pen is up: put it down with p(1) before the first f.",
                "Pero je zvednuté: napiš p(1) před prvním f, tím ho položíš.",
                "The turtle starts with its pen up, so nothing is drawn.",
                std::nullopt,
                1},
    FindingCase{"p(1) p(0) f(100)",
                {1, 6, 9},
                FindingKind::NothingDrawn,
                "'p(0)' lifts the pen, so nothing is drawn: write p(1).",
                "'p(0)' zvedne pero, takže se nic nenakreslí: napiš p(1).",
                "",
                "p(1)",
                1},
    FindingCase{"p(3) f(0) ri(90) f(0)",
                {1, 6, 9},
                FindingKind::NothingDrawn,
                "Every move made with the pen down has length 0, so nothing is drawn.",
                "Každý tah s položeným perem má délku 0, takže se nic nenakreslí.",
                "",
                std::nullopt,
                1},
    FindingCase{"",
                {1, 1, 1},
                FindingKind::NothingDrawn,
                "The file is empty, so nothing is drawn.",
                "Soubor je prázdný, takže se nic nenakreslí.",
                "",
                std::nullopt,
                1},
    FindingCase{" \n\t\r\n",
                {1, 1, 1},
                FindingKind::NothingDrawn,
                "The file holds no command, so nothing is drawn.",
                "V souboru není žádný příkaz, takže se nic nenakreslí.",
                "",
                std::nullopt,
                1},
    FindingCase{"p(1)\nf(1000)\nf(10)\n",
                {3, 1, 5},
                FindingKind::OffPicture,
                "'f(10)' moves the turtle off the picture: nothing of this move is seen.",
                "'f(10)' posune želvu mimo obrázek: z tohoto tahu nic neuvidíš.",
                "The turtle goes from (350, -650) to (350, -660); the picture goes from (0, 0) "
                "to (699, 699).",
                std::nullopt,
                1},
    // Slips on the Czech keyboard, sums and other wrong guesses.
    FindingCase{"p(1)\nri\xC3\xBA"
                "90)\nf(10)",
                {2, 3, 4},
                FindingKind::WrongParen,
                "'ú' stands where '(' belongs: write '('.",
                "'ú' je tam, kam patří '(': napiš '('.",
                "So 'riú90' is one word, and its number is lost.",
                "(",
                1},
    // "(" for ")", Shift still held, at a line's end.
    FindingCase{"p(1)\nf(100(\nri(90)\nf(10)\n",
                {2, 6, 6},
                FindingKind::WrongParen,
                "'(' after 'f(100' stands where ')' belongs: write ')'.",
                "'(' za 'f(100' je tam, kam patří ')': napiš ')'.",
                "stops early, at 'f(10)' on line 4.",
                ")",
                1},
    // The top row's keys with Shift, and the keys beside the brackets', where "(" belongs.
    FindingCase{"p(1)\nri/90)\nf(10)\n",
                {2, 3, 3},
                FindingKind::WrongParen,
                "'/' stands where '(' belongs: write '('.",
                "'/' je tam, kam patří '(': napiš '('.",
                "So 'ri/90' finds no number and uses 1 again, the last number read.",
                "(",
                1},
    FindingCase{"p(1)\nf=100)\nri\xC2\xB4"
                "90)\nf(10)\n",
                {2, 2, 2},
                FindingKind::WrongParen,
                "'=' stands where '(' belongs: write '('.",
                "'=' je tam, kam patří '(': napiš '('.",
                "So 'f=100' finds no number",
                "(",
                1},
    FindingCase{"p(1)\nf(100\xC2\xA7\nf(10))",
                {2, 6, 7},
                FindingKind::WrongParen,
                "'§' stands where ')' belongs: write ')'.",
                "'§' je tam, kam patří ')': napiš ')'.",
                "So 'f(100' is not closed, and the program has one ')' too few.",
                ")",
                1},
    FindingCase{"p(1)\nl(\xC4\x9B\xC3\xA9)\nf(10))",
                {2, 3, 6},
                FindingKind::TypedWithoutShift,
                "'ěé' are letters, not digits: hold Shift and write 20.",
                "'ěé' jsou písmena, ne číslice: drž Shift a napiš 20.",
                "So 'l' finds no number and uses 1 again, the last number read.",
                "20",
                1},
    FindingCase{"p(1)\nf(100l(90)\nf(10))",
                {2, 1, 5},
                FindingKind::MissingParen,
                "'f(100' is missing its ')': write f(100).",
                "U 'f(100' chybí závorka ')': napiš f(100).",
                "A spare ')' later lets the program run to its end anyway.",
                "f(100)",
                1},
    FindingCase{"p(1)\nf(2e2)\nf(10))",
                {2, 3, 5},
                FindingKind::NoCalculating,
                "There is no calculating: write the number itself, 200.",
                "Počítat tu nejde: napiš rovnou výsledek, 200.",
                "'e2' is left over and read as a word that does nothing.",
                "200",
                1},
    FindingCase{"p(1)\nri(720/8)\nf(10))",
                {2, 4, 8},
                FindingKind::NoCalculating,
                "There is no calculating: write the number itself, 90.",
                "Počítat tu nejde: napiš rovnou výsledek, 90.",
                "'/8' is left over and read as a word that does nothing.",
                "90",
                1},
    FindingCase{"p(0.3)\nf(10))",
                {1, 3, 5},
                FindingKind::DecimalNumber,
                "'0.3' has a decimal point, but numbers are whole: write 1.",
                "'0.3' má desetinnou tečku, ale čísla jsou jen celá: napiš 1.",
                "'.3' is left over and read as a word that does nothing.",
                "1",
                1},
    FindingCase{"p(1)\nc(0x00FF00)\nf(10)",
                {2, 1, 11},
                FindingKind::ColourName,
                "'c(0x00FF00)' is one number, but a colour is three: write c(0,255,0).",
                "'c(0x00FF00)' je jedno číslo, ale barva má tři: napiš c(0,255,0).",
                "All of it goes into red, so the colour is not the one meant.",
                "c(0,255,0)",
                1},
    FindingCase{"p(1)\nc(255,255,255)\nf(100)",
                {2, 1, 14},
                FindingKind::NothingDrawn,
                "'c(255,255,255)' makes the pen white, like the picture: nothing can be seen.",
                "'c(255,255,255)' nastaví bílou barvu: na bílém obrázku nebude nic vidět.",
                "",
                "c(0,0,0)",
                1},
    FindingCase{"p(0)\nf(100)",
                {1, 1, 4},
                FindingKind::NothingDrawn,
                "'p(0)' lifts the pen, so nothing is drawn: write p(1).",
                "'p(0)' zvedne pero, takže se nic nenakreslí: napiš p(1).",
                "",
                "p(1)",
                1},
    FindingCase{"p(-2)\nf(100)",
                {1, 1, 5},
                FindingKind::NothingDrawn,
                "'p(-2)' lifts the pen, so nothing is drawn: write p(2).",
                "'p(-2)' zvedne pero, takže se nic nenakreslí: napiš p(2).",
                "",
                "p(2)",
                1},
    // After another mistake, a white or lifted pen still names its own cause, with no note
    // that the findings above may be why.
    FindingCase{"p(1)\ndopredu(10)\nc(255,255,255)\nf(100))",
                {3, 1, 14},
                FindingKind::NothingDrawn,
                "'c(255,255,255)' makes the pen white, like the picture: nothing can be seen.",
                "'c(255,255,255)' nastaví bílou barvu: na bílém obrázku nebude nic vidět.",
                "",
                "c(0,0,0)",
                2},
    FindingCase{"p(0)\nf(10)\nri(9O)\nf(100))",
                {1, 1, 4},
                FindingKind::NothingDrawn,
                "'p(0)' lifts the pen, so nothing is drawn: write p(1).",
                "'p(0)' zvedne pero, takže se nic nenakreslí: napiš p(1).",
                "",
                "p(1)",
                2},
    FindingCase{"p(1)\ndop\xC5\x99"
                "edu(50)\nf(10))",
                {2, 1, 12},
                FindingKind::UnknownWord,
                "'dopředu' is not a command: to move, write f(50).",
                "'dopředu' není příkaz: aby se želva pohnula, napiš f(50).",
                "",
                "f(50)",
                1},
    FindingCase{"p(1)\nvlevo(90)\nf(10))",
                {2, 1, 9},
                FindingKind::UnknownWord,
                "'vlevo' is not a command: to turn left, write l(90).",
                "'vlevo' není příkaz: aby se želva otočila doleva, napiš l(90).",
                "",
                "l(90)",
                1},
    FindingCase{"p(1)\npravo(90)\nf(10)",
                {2, 1, 9},
                FindingKind::UnknownWord,
                "'pravo' is read as the command p, not as meant: write ri(90).",
                "'pravo' se přečte jako příkaz p, ne tak, jak myslíš: napiš ri(90).",
                "",
                "ri(90)",
                1},
    FindingCase{"p(1)\nc(\xC4\x8D"
                "erven\xC3\xA1)\nf(10))",
                {2, 1, 12},
                FindingKind::ColourName,
                "'c(červená)' needs three numbers from 0 to 255: write c(255,0,0).",
                "'c(červená)' potřebuje tři čísla od 0 do 255: napiš c(255,0,0).",
                "The colour stays as it was, and 'červená' is read as a word that does nothing.",
                "c(255,0,0)",
                1},
    FindingCase{"p(1)\nc(zluta)\nf(10))",
                {2, 1, 8},
                FindingKind::ColourName,
                "'c(zluta)' needs three numbers from 0 to 255: write c(255,255,0).",
                "'c(zluta)' potřebuje tři čísla od 0 do 255: napiš c(255,255,0).",
                "The colour stays as it was, and 'zluta' is read as a word that does nothing.",
                "c(255,255,0)",
                1},
    FindingCase{
        "p(1)\nopakuj 4 [\nf(100)\n]\n",
        {2, 1, 10},
        FindingKind::NoLoops,
        "'opakuj 4 [' is not a command: there are no loops, so write the commands out again.",
        "'opakuj 4 [' není příkaz: opakování tu není, napiš příkazy víckrát za sebou.",
        "It swallows 'f(100)' on line 3, so the program stops early, at '100)' on line 3.",
        std::nullopt,
        3},
    // A loop on one line without a '(' is one word to the run: written out by its words.
    FindingCase{"p(2)\nrepeat4[fd100rt90]\n",
                {2, 1, 18},
                FindingKind::NoLoops,
                "There are no loops: write the commands of 'repeat4[fd100rt90]' out 4 times.",
                "Opakování tu není: napiš příkazy z 'repeat4[fd100rt90]' 4krát za sebou.",
                "The program carries out one word for each ')', and it has 1",
                "f(100) ri(90) f(100) ri(90) f(100) ri(90) f(100) ri(90)",
                1},
    FindingCase{"p(2)\nrepeat 4 [fd 100 rt 90]\nf(10))",
                {2, 1, 23},
                FindingKind::NoLoops,
                "There are no loops: write the commands of 'repeat 4 [fd 100 rt 90]' out 4 "
                "times.",
                "Opakování tu není: napiš příkazy z 'repeat 4 [fd 100 rt 90]' 4krát za sebou.",
                "It swallows 'f(10)' on line 3",
                "f(100) ri(90) f(100) ri(90) f(100) ri(90) f(100) ri(90)",
                1},
    FindingCase{"p(2)\nopakuj 3 [vp\xC5\x99"
                "ed 50 vlevo 120]\n",
                {2, 1, 30},
                FindingKind::NoLoops,
                "There are no loops: write the commands of 'opakuj 3 [vp\xC5\x99"
                "ed 50 "
                "vlev...' out 3 times.",
                "Opakování tu není: napiš příkazy z 'opakuj 3 [vp\xC5\x99"
                "ed 50 vlev...' "
                "3krát za sebou.",
                "The program carries out one word for each ')'",
                "f(50) l(120) f(50) l(120) f(50) l(120)",
                1},
    // Words for people above the program, and notes in brackets.
    FindingCase{"Jan Nov\xC3\xA1k 6.B\np(2)\nf(100)\nri(90)\nf(100)\n",
                {1, 1, 14},
                FindingKind::PlainWords,
                "'Jan Nov\xC3\xA1k 6.B' is not a command: put it inside if(0){ }, or delete it.",
                "'Jan Nov\xC3\xA1k 6.B' není příkaz: dej to dovnitř if(0){ } nebo to smaž.",
                "It swallows 'p(2)' on line 2, so the program stops early, at 'f(100)' on "
                "line 5.",
                "if(0){ Jan Nov\xC3\xA1k 6.B }",
                1},
    FindingCase{"Nakresli \xC4\x8Dtverec.\np(2) f(100)\n",
                {1, 1, 18},
                FindingKind::PlainWords,
                "'Nakresli \xC4\x8Dtverec.' is not a command: put it inside if(0){ }, or delete "
                "it.",
                "'Nakresli \xC4\x8Dtverec.' není příkaz: dej to dovnitř if(0){ } nebo to smaž.",
                "It swallows 'p(2)' on line 2",
                "if(0){ Nakresli \xC4\x8Dtverec. }",
                1},
    FindingCase{"p(2)\n(okno)\nf(100)\n",
                {2, 1, 6},
                FindingKind::NoComments,
                "There are no notes: put '(okno)' inside if(0){ }, or delete it.",
                "Poznámky tu nejsou: dej '(okno)' dovnitř if(0){ } nebo to smaž.",
                "",
                "if(0){ okno }",
                1},
    FindingCase{"p(2)\nf(100) (plot)\nri(90)\nf(100)\n",
                {2, 8, 13},
                FindingKind::NoComments,
                "'(plot)' is read as the command p: put it inside if(0){ }, or delete it.",
                "'(plot)' se čte jako příkaz p: dej to dovnitř if(0){ } nebo to smaž.",
                "It uses 100 again, the last number read.",
                "if(0){ plot }",
                1},
    FindingCase{"p(2)\nf(100)\n(pozor, tady)\nri(90)\nf(100)\n",
                {3, 1, 13},
                FindingKind::NoComments,
                "'(pozor, tady)' is read as the command p: put it inside if(0){ }, or delete "
                "it.",
                "'(pozor, tady)' se čte jako příkaz p: dej to dovnitř if(0){ } nebo to smaž.",
                "So the program has one ')' too few and stops early, at 'f(100)' on line 5.",
                "if(0){ pozor, tady }",
                1},
    FindingCase{"p(1)\nf(100)\nri(90)\nforward(100\n",
                {4, 1, 11},
                FindingKind::MissingParen,
                "'forward(100' is missing its ')': write forward(100).",
                "U 'forward(100' chybí závorka ')': napiš forward(100).",
                "The program carries out one word for each ')', and it has 3",
                "forward(100)",
                1},
    // Other languages' programs.
    FindingCase{"to ctverec\np(2)\nf(100)\nri(90)\nend\n",
                {1, 1, 10},
                FindingKind::NoProcedures,
                "'to ctverec' is not a command: there are no procedures, so write the commands "
                "out.",
                "'to ctverec' není příkaz: procedury tu nejsou, napiš příkazy přímo.",
                "It swallows 'p(2)' on line 2",
                std::nullopt,
                1},
    FindingCase{"# hv\xC4\x9Bzda\nfrom turtle import *\nforward(100)\nright(144)\n",
                {2, 1, 20},
                FindingKind::PythonProgram,
                "This is a Python program, but here commands look like f(100) and ri(90).",
                "Tohle je program v Pythonu, ale tady příkazy vypadají jako f(100) a ri(90).",
                "The rest of the file is not checked.",
                std::nullopt,
                1},
    // Earlier kinds keep their places.
    FindingCase{"p(1) f(25)\r\n\tf()\r\n",
                {2, 2, 2},
                FindingKind::MissingNumber,
                "'f' has no number: write one in its brackets.",
                "'f' nemá číslo: napiš ho do závorek.",
                "It uses 25 again, the last number read.",
                std::nullopt,
                1},
    FindingCase{"p(1) if(0) f(5) {f(6)} f(7)",
                {1, 6, 7},
                FindingKind::IfPassesOver,
                "'if(0)' has no '{' right after it: all up to the next {...} is skipped.",
                "Hned za 'if(0)' není '{': přeskočí se vše až po další {...} včetně.",
                "",
                std::nullopt,
                1},
    FindingCase{"p(1)\nf(1)\nf(2)\n  f(3)\nf(4)",
                {4, 3, 6},
                FindingKind::MoveLimitStop,
                "The move limit, 2, stops the program here.",
                "Tady program skončí: vyčerpal se počet tahů (2).",
                "This command and those after it are not carried out.",
                std::nullopt,
                1,
                2},
    // A word the run reads only the first 255 bytes of; that it is no command is a second finding.
    FindingCase{"p(1) f(10)\n" + std::string(300, 'x') + "\nf(10))",
                {2, 1, 255},
                FindingKind::WordCut,
                "This word is longer than 255 letters: make it shorter.",
                "Toto slovo má víc než 255 písmen: zkrať ho.",
                "A letter with an accent counts as two",
                std::nullopt,
                2},
    // A task's text pasted above the program, however long: one finding for the whole line.
    FindingCase{"\xC3\x9Akol 2: nakresli \xC4\x8Dtverec, st\xC4\x9Bny \xC4\x8D"
                "ern\xC4\x9B, "
                "strana 100.\np(2)\nf(100)\n",
                {1, 1, 55},
                FindingKind::PlainWords,
                "'\xC3\x9Akol 2: nakresli \xC4\x8Dtver...' is not a command: put it inside "
                "if(0){ }, or delete it.",
                "'\xC3\x9Akol 2: nakresli \xC4\x8Dtver...' nen\xC3\xAD p\xC5\x99\xC3\xADkaz: "
                "dej to dovnit\xC5\x99 if(0){ } nebo to sma\xC5\xBE.",
                "so the program stops early",
                "if(0){ \xC3\x9Akol 2: nakresli \xC4\x8Dtverec, st\xC4\x9Bny \xC4\x8D"
                "ern\xC4\x9B, "
                "strana 100. }",
                1},
    // A one-letter word whose letter begins a two-letter command; the block after an i is the
    // finding's, not words of their own.
    FindingCase{"p(2)\nr(90)\nf(100)\n",
                {2, 1, 5},
                FindingKind::UnknownWord,
                "'r' is not a command: to turn right, write ri(90).",
                "'r' není příkaz: aby se želva otočila doprava, napiš ri(90).",
                "stops early, at 'f(100)' on line 3.",
                "ri(90)",
                1},
    FindingCase{"i(0){ Jakub, domecek }\np(2)\nf(100)\n",
                {1, 1, 4},
                FindingKind::UnknownWord,
                "'i' is not a command: before a block, write if(0).",
                "'i' není příkaz: před blok napiš if(0).",
                "stops early, at 'Jakub,' on line 1.",
                "if(0)",
                1},
    // A command glued to its number with no "(": the ")" is its own.
    FindingCase{"p(2)\nf80)\nl(90)\n",
                {2, 1, 4},
                FindingKind::MissingOpenParen,
                "'f80' has no '(' before its number: write f(80).",
                "'f80' nemá před číslem '(': napiš f(80).",
                "It uses 2 again, the last number read.",
                "f(80)",
                1},
    // Another language's word swallowed by the word before keeps its own number.
    FindingCase{"pendown\nbk(10)\nf(10)\n",
                {2, 1, 6},
                FindingKind::UnknownWord,
                "'bk' is not a command: to move, write f(-10).",
                "'bk' není příkaz: aby se želva pohnula, napiš f(-10).",
                "",
                "f(-10)",
                2},
    // The pen put down only after every move: the first move keeps its text, the p before it.
    FindingCase{"f(100)\nl(90)\nf(50)\np(2)\n",
                {1, 1, 6},
                FindingKind::NothingDrawn,
                "The pen goes down after the moves, on line 4: put p(2) before them.",
                "Pero se položí až po pohybech, na řádku 4: dej p(2) před ně.",
                "So every move is made with the pen up, and nothing is drawn.",
                "p(2) f(100)",
                1},
    // The letter O alone for the digit 0: the number meant, not a name.
    FindingCase{"p(2)\nf(10)\np(O)\nf(10)\nf(5))\n",
                {3, 1, 4},
                FindingKind::LetterInNumber,
                "'p(O)' has the letter O where a zero belongs: write p(0).",
                "'p(O)' má písmeno O místo nuly: napiš p(0).",
                "It uses 10 again, the last number read, and the name does nothing.",
                "p(0)",
                1},
    // A ")" too many, said once for all of them.
    FindingCase{"p(2)\nf(100))\nl(90)\n",
                {2, 7, 7},
                FindingKind::ExtraParen,
                "This ')' is one too many: delete it.",
                "Tahle ')' je navíc: smaž ji.",
                "Here it changes nothing, but it lets the program run past a ')' missing "
                "elsewhere.",
                "",
                1},
    FindingCase{"p(1) f(1)}f(2))",
                {1, 10, 10},
                FindingKind::StrayBrace,
                "'}' has no '{' before it: delete it.",
                "'}' nemá před sebou '{': smaž ji.",
                "It does nothing, but it still uses up a ')'.",
                std::nullopt,
                1},
    FindingCase{"p(1)\n{\nf(1))",
                {2, 1, 1},
                FindingKind::OpenBrace,
                "'{' is never closed: add '}' after its commands.",
                "'{' se nikde neuzavře: přidej '}' za její příkazy.",
                "",
                std::nullopt,
                1}};

// Makes one instance of each FindingTable test for each row, so a failing row is reported by its
// number and the others still run. A new row is picked up without any further change here.
INSTANTIATE_TEST_SUITE_P(Learners, FindingTable, testing::ValuesIn(kFindingCases));

// Every kind of finding has a row of its own in the table.
TEST(FindingTableKinds, EveryKindHasARow) {
  // Compares the table with the check's own list of kinds, so a kind added there without a row
  // here fails by name. It only looks at which kind a row expects; that the check really gives it
  // is tested by the table's tests.
  std::set<FindingKind> rows;
  for (const FindingCase& c : kFindingCases) rows.insert(c.kind);
  for (const FindingKindRow& row : FindingKinds()) {
    EXPECT_TRUE(rows.contains(row.Kind)) << row.Name;
  }
}

// The sentences each kind gives, collected from every finding of the table: a sentence (its
// id, as it stands in Msg(...) beside the code that makes it) is one kind's only, so that a kind
// is found from its sentence and the sentence from its code, and each kind's row of the table
// gives at least the sentence its own case shows.
TEST(FindingTableKinds, EachSentenceIsOneKindsOnly) {
  // Filled in one pass over the table and read from both sides: which kinds use a sentence, and
  // which sentences a kind has. Sets are used because the same pair turns up in many rows and
  // should count once.
  std::map<std::string, std::set<std::string>> kindsOfSentence;
  std::map<FindingKind, std::set<std::string>> sentencesOfKind;
  for (const FindingCase& c : kFindingCases) {
    // The loop runs over a member of the temporary that Check returns, which keeps the whole of
    // that temporary alive until the loop ends.
    for (const Finding& finding : Check(c).findings) {
      // The id is taken, not the formatted text: two findings with different words or numbers
      // filled in still count as the same sentence.
      kindsOfSentence[finding.Text.Id].insert(KindName(finding.Kind));
      sentencesOfKind[finding.Kind].insert(finding.Text.Id);
    }
  }
  for (const auto& [sentence, kinds] : kindsOfSentence) {
    // A sentence shared by two kinds fails here, and the message lists the kinds that use it.
    EXPECT_EQ(kinds.size(), 1u) << sentence << ": " << testing::PrintToString(kinds);
  }
  for (const FindingKindRow& row : FindingKinds()) {
    // For a kind that no program gave, operator[] creates an empty set, so this reports the kind
    // by name instead of failing on a missing key.
    EXPECT_FALSE(sentencesOfKind[row.Kind].empty()) << row.Name;
  }
}

// Two limits on the piece of program that a message quotes: it ends where the line ends, even if
// the run reads on into the next line, and it is never cut in the middle of a character.
TEST(ProgramCheck, WordsStayOnTheirLineAndWholeCharactersWhenShortened) {
  // A word glued to the next line's letters is shown as it stands on its own line.
  const Checked glued = Check("p(1) f(10)\nabc=5\nf(20))");
  // The list is indexed below, so an empty one has to end the test here.
  ASSERT_FALSE(glued.findings.empty());
  const std::string sentence = Format(glued.findings[0].Text, {});
  EXPECT_NE(sentence.find("'abc=5'"), std::string::npos) << Listed(glued.findings);
  // The run joins abc=5 with the f of the next line; the f must not show up in the quoted word,
  // since the pupil would not find such a word in the file.
  EXPECT_EQ(sentence.find("abc=5f"), std::string::npos);
  // A long word of two-byte letters is cut between letters, never inside one.
  std::string word;
  // Twenty letters of two bytes each, 40 bytes, behind a single x. The x makes the letters start
  // at odd offsets, so a cut at an even number of bytes would split one.
  for (int i = 0; i < 20; ++i) word += "\xC5\xBE";  // U+017E, two bytes
  const Checked cut = Check("p(1) f(10) x" + word + " f(10))");
  ASSERT_FALSE(cut.findings.empty());
  // The shortened word is quoted in the note, not in the sentence itself.
  ASSERT_TRUE(cut.findings[0].Note);
  const std::string message = Format(cut.findings[0].Note->Text, {});
  // 22 bytes are eleven whole letters, and with the x that makes 23. A cut at 24 bytes would keep
  // the first half of the twelfth letter and give invalid UTF-8.
  EXPECT_NE(message.find("'x" + word.substr(0, 22) + "...'"), std::string::npos) << message;
}

// A number that a line break splits cannot be one span: its finding stays on one line, and
// gives no hint that would replace half of it.
TEST(ProgramCheck, NumberBrokenOverALineKeepsItsPlaceOnOneLine) {
  for (const char* source : {"f(0\n08)", "f(00\n08)", "f(0\n05f5)", "p(1) f(1\n0.5)"}) {
    const Checked checked = Check(source);
    for (const Finding& finding : checked.findings) {
      // A place has a single line, so its columns have to be in order. A last column taken from
      // the next line would come out smaller than the first, and the length computed when a hint
      // is written in would be wrong.
      EXPECT_LE(finding.Place.Column, finding.Place.EndColumn) << source << "\n"
                                                               << Listed(checked.findings);
      // A note has a place of its own, for which the same holds.
      if (finding.Note) {
        EXPECT_LE(finding.Note->Place.Column, finding.Note->Place.EndColumn) << source;
      }
    }
  }
}

// The program has three ')', and the run does end on their count, as the outcome shows. That end
// is a result of the word in capitals, so it must not be reported beside it as a second mistake.
TEST(ProgramCheck, OneWordEarlyStopAtTheRestOfAMistakeIsNoSecondFinding) {
  const Checked checked = Check("p(1)\nf(10)\nFORWARD(100)\n");
  EXPECT_EQ(checked.findings.size(), 1u) << Listed(checked.findings);
  EXPECT_EQ(checked.outcome.Stop, RunEnd::ParenCount);
  // Only f(10) moved the turtle; the word in capitals is not carried out as a move.
  EXPECT_EQ(checked.outcome.ForwardMoves, 1u);
}

TEST(ProgramCheck, MoveLimitThatStopsTheProgramIsReportedOnceWhereItStops) {
  TestHost host;
  // Set before the check starts, because the limit is taken from the host during the run.
  host.moveLimit = 2;
  const Checked checked = Check("p(1)\nf(1)\nf(2)\n  f(3)\nf(4)", host);
  ASSERT_EQ(checked.findings.size(), 1u) << Listed(checked.findings);
  EXPECT_EQ(checked.findings[0].Kind, FindingKind::MoveLimitStop);
  EXPECT_EQ(checked.findings[0].Place.Line, 4u);
  EXPECT_EQ(checked.findings[0].Place.Column, 3u);
  // The outcome has to agree with the finding: stopped by the limit, at 2, after two moves.
  EXPECT_EQ(checked.outcome.Stop, RunEnd::MoveLimit);
  EXPECT_EQ(checked.outcome.StopCount, 2);
  EXPECT_EQ(checked.outcome.ForwardMoves, 2u);
}

// The limit is used up before the first move, so the program both stops at it and draws nothing.
// One finding covers the two, and it is the one about the empty picture, since that is what the
// pupil sees.
TEST(ProgramCheck, MoveLimitOfZeroIsWhyNothingIsDrawn) {
  TestHost host;
  host.moveLimit = 0;
  const Checked checked = Check("p(1) f(10)", host);
  // Ends the test if the list is empty, as its first entry is read next.
  ASSERT_EQ(checked.findings.size(), 1u) << Listed(checked.findings);
  EXPECT_EQ(checked.findings[0].Kind, FindingKind::NothingDrawn);
  EXPECT_EQ(Format(checked.findings[0].Text, {}),
            "The move limit is 0, so nothing is drawn: make it more than 0.");
}

// Sets up the run itself because Check returns only the first line, while the lookup is tried here
// on several lines with the check still alive.
TEST(ProgramCheck, SourceLinesAreTheLinesAsWritten) {
  TempFolder folder;
  WriteBytes(folder / "prog.txt", "p(1)\r\n  f(10)\tri(90)\r\nf(5)");
  Findings sink;
  SourceMap map;
  ProgramCheck check(folder / "prog.txt", map, sink);
  TestHost host;
  RunTurtleProgram({folder / "prog.txt", folder / "data.txt"}, host, nullptr, {&map, &check});
  // The check looks lines up by number, counted from 1, for showing a finding beside its source.
  const SourceLineLookup lines = check.SourceLines();
  EXPECT_EQ(lines(1), "p(1)");
  // Blanks at the start and the tab are kept, which the columns of a finding rely on; the carriage
  // return and line feed are left off.
  EXPECT_EQ(lines(2), "  f(10)\tri(90)");
  // The last line counts as a line although no line feed follows it.
  EXPECT_EQ(lines(3), "f(5)");
  // A number past the end gives no value, which differs from an empty line.
  EXPECT_EQ(lines(9), std::nullopt);
}

// The same slip at many places is one finding at the first, with every later place and its own
// hint, and a sentence that says how many more and where; different mistakes stay apart.
struct RepeatCase {
  // The program, with the same slip made in several places or, in one row, two slips that only
  // look alike.
  std::string source;
  // As in the table above, the first finding of this kind is the one compared.
  FindingKind kind;
  std::uint64_t line;                      // of the finding
  std::vector<std::uint64_t> repeatLines;  // of its later places
  std::vector<std::string> repeatHints;    // what each later place is hinted
  std::string repeats;                     // the sentence on them, "" for none
  std::size_t count;                       // all findings of the program
};

// What makes two slips the same shows in the rows. r(90) and r(120) belong together although their
// numbers differ, and each place keeps the hint made from its own number. xyz and abc, which have
// no hint, stay two findings, while xyz written twice is one. The sentence speaks of a fix only
// where there is one to write.
const RepeatCase kRepeatCases[] = {
    {"p(2)\nf(100)\nri(144\xC2\xB0)\nf(100)\nri(144\xC2\xB0)\nf(100)\nri(144\xC2\xB0)\n"
     "f(100)\n",
     FindingKind::UnitAfterNumber,
     3,
     {5, 7},
     {"", ""},
     "The same 2 times more, on lines 5, 7: the fix mends them all.",
     1},
    {"p(2)\nf(70,7)\nl(90)\nf(50,5)\n",
     FindingKind::DecimalNumber,
     2,
     {4},
     {"50"},
     "The same once more, on line 4: the fix mends both.",
     1},
    {"p(2)\nf(10)\nr(90)\nf(10)\nr(90)\nf(10)\nr(120)\nf(10)\n",
     FindingKind::UnknownWord,
     3,
     {5, 7},
     {"ri(90)", "ri(120)"},
     "The same 2 times more, on lines 5, 7: the fix mends them all.",
     1},
    {"p(2)\nf(100))\nl(90) )\nf(10))\n",
     FindingKind::ExtraParen,
     2,
     {3, 4},
     {"", ""},
     "The same 2 times more, on lines 3, 4: the fix mends them all.",
     1},
    // Two words that are no command, with nothing to write: two mistakes.
    {"p(2)\nxyz(1)\nabc(1)\nf(10)))\n", FindingKind::UnknownWord, 2, {}, {}, "", 2},
    {"p(2)\nxyz(1)\nf(10)\nxyz(1)\nf(10)))\n",
     FindingKind::UnknownWord,
     2,
     {4},
     {},
     "The same once more, on line 4.",
     1},
};

// Has nothing of its own; it ties the tests to the type of their rows.
class RepeatTable : public testing::TestWithParam<RepeatCase> {};

// Goes through the steps a pupil's tool would take: find the slip, visit its later places, say how
// many there are, and write in every hint.
TEST_P(RepeatTable, SameSlipIsOneFindingWithEveryPlace) {
  const RepeatCase& c = GetParam();
  const Checked checked = Check(c.source);
  const std::string listed = Listed(checked.findings);
  EXPECT_EQ(checked.findings.size(), c.count) << listed;
  // The count is of findings, not of places: a slip made three times is still reported as 1.
  EXPECT_EQ(checked.reported, static_cast<int>(checked.findings.size()));
  const auto found = std::find_if(checked.findings.begin(), checked.findings.end(),
                                  [&](const Finding& f) { return f.Kind == c.kind; });
  // found is dereferenced from here on, so a missing finding has to end the test.
  ASSERT_NE(found, checked.findings.end()) << listed;
  EXPECT_EQ(found->Place.Line, c.line) << listed;
  std::vector<std::uint64_t> lines;
  std::vector<std::string> hints;
  // Lines and hints are collected apart, because a repeat has a line in any case but a hint only
  // where there is something to write.
  for (const RepeatPlace& repeat : found->Repeats) {
    lines.push_back(repeat.Place.Line);
    if (repeat.Hint) hints.push_back(*repeat.Hint);
  }
  EXPECT_EQ(lines, c.repeatLines) << listed;
  EXPECT_EQ(hints, c.repeatHints) << listed;
  // The sentence is asked for only if there are repeats; a finding without any is compared with
  // the empty text of its row.
  EXPECT_EQ(found->Repeats.empty() ? "" : Format(RepeatsMessage(*found), {}), c.repeats);
  // The hints of the later places are written in along with the first, so a wrong one among them
  // shows up as a finding in the mended program.
  ExpectHintsMend(c.source);
}

// As with the first table, each row becomes a test of its own.
INSTANTIATE_TEST_SUITE_P(Slips, RepeatTable, testing::ValuesIn(kRepeatCases));

// Programs laid out unusually, and other turtle languages' words that run as meant.
class CleanTable : public testing::TestWithParam<std::string> {};

// Guards against false alarms: any finding at all fails, whatever its kind, and the message shows
// the program with what was said about it.
TEST_P(CleanTable, GivesNoReport) {
  const Checked checked = Check(GetParam());
  EXPECT_TRUE(checked.findings.empty()) << GetParam() << "\n" << Listed(checked.findings);
}

// Layouts near a mistake that are none. f(07) begins with 0 but is 7 in eights as well. "p(1)
// if(1){ f(10) } f(20) ))" has six words, counting '{' and '}', and so needs its two extra ')' to
// reach the end; with if(0) the block is skipped and none are needed. The last program leaves the
// picture, from 350 to 50 to -250, but each of its moves is partly seen, the way back to 350
// included.
const std::string kCleanLayouts[] = {
    "p(1)\nf(10) ri(90)\nif(0){f(5)}\nc(10,20,30)\nf(0)",
    "p(2)f(100)ri(90)f(100)l(45)c(255,0,0)f(-50)",
    "p (1)\nf  (100)\nri\t(90)\n",
    "p(1)\r\n\tf(100)\r\n\tri(90)\r\n",
    "p(1) f(0x1F) ri(-90) f(+20) l(0xFFFFFFFF) f(0) f(07) f(00)",
    "f(100) p(1) f(10) p(0) f(100) p(3) f(10)",
    "p(1) forward(10) right(90) lt(90) fd(10) pd(1) pu(0) pendown(1) "
    "color(255,0,0) pero(2) f(10)",
    "p(1) if(1){ f(10) } f(20) ))",
    "p(1) if(0){ // a note\n } f(20)",
    "p(1) forwardforwardforwardforwardforward(10) righteous(90) f(10)",
    "p(1) f(10)\n\n\n",
    "p(2) c( 255 , 0 , 0 ) c(0,\t128,0) f(10) ri(90) f(10)",
    "f(0) p(2) f(10) p(0) f(20) p(3)",
    "p(2) if(0){ (a note) } f(10) if(1){ f(10) } f(5) ))",
    "p(1)\nf(300)\nf(300)\nri(180)\nf(600)\n"};

// The names Learners, Slips and Layouts come first in the test names, so one table can be run by
// itself with a filter.
INSTANTIATE_TEST_SUITE_P(Layouts, CleanTable, testing::ValuesIn(kCleanLayouts));

// bench/run-check-comparison checks both tables' programs with two builds: where
// TURTLEDRAW_WRITE_CHECK_PROGRAMS names a folder, each program is written there as a file of its
// own, in the tables' order.
TEST(ProgramCheckTables, WrittenOutWhenAFolderIsNamed) {
  // Usually unset, as this is more of a tool than a test: it hands the tables' programs to a
  // script without their being copied into files by hand.
  const char* folder = std::getenv("TURTLEDRAW_WRITE_CHECK_PROGRAMS");
  // Leaves the test at once and marks it as skipped, so a normal run does not claim that files
  // were written.
  if (folder == nullptr) GTEST_SKIP() << "TURTLEDRAW_WRITE_CHECK_PROGRAMS names no folder";
  // Writes one program. The table's name goes into the file name, so rows with the same index in
  // the two tables do not overwrite each other.
  auto write = [&](const char* table, std::size_t index, const std::string& source) {
    // Adding 1000 and dropping the first digit pads the index to three digits: 7 gives 1007, then
    // 007, so the file is finding-007.txt. Sorted by name, the files then keep the tables' order.
    // This holds for indexes up to 999.
    const std::string path =
        std::string(folder) + "/" + table + "-" + std::to_string(1000 + index).substr(1) + ".txt";
    WriteBytes(path, source);
    // Read back and compared, since the sources contain zero bytes, carriage returns and a byte
    // order mark, all of which a write in text mode or by C string could change or cut.
    EXPECT_EQ(ReadBytes(path), source) << path;
  };
  // The number is the row's position, so a row put in further up renumbers the files after it; two
  // builds can be compared file by file only if both ran on the same set. A row's move limit is
  // not part of its file.
  for (std::size_t i = 0; i < std::size(kFindingCases); ++i) {
    write("finding", i, kFindingCases[i].source);
  }
  for (std::size_t i = 0; i < std::size(kCleanLayouts); ++i) write("clean", i, kCleanLayouts[i]);
}
}  // namespace

// Pupils' mistakes put into clean programs at random places, one or two to a program: each is
// found, and one round of hints mends what the hinted findings say and makes no new mistake.
// Two mistakes are never on neighbouring lines: a line that runs into the next one swallows
// that command, whose own numbers the run then reads as the first line's, so a mistake in them
// shows only once the first is mended.
struct Mistake {
  // Compared with whole lines of the clean program, so it has to be written exactly as the command
  // stands there; a different blank or number would leave the mistake without a place.
  std::string clean;   // the command it replaces; "" for a line put in
  std::string broken;  // as the pupil wrote it
};

// Each row must be a mistake that gets a hint by itself, because the test below expects at least
// one hint in every program, and a program may hold a single mistake. Rows are picked by a random
// number modulo the table's size, so adding or removing one changes which programs are made from
// the same seed.
const Mistake kMistakes[] = {
    {"f(100)", "fd 100"},
    {"f(100)", "forward(100"},
    {"f(100)", "f(100]"},
    {"f(100)", "f(100px)"},
    {"f(100)", "f(1O0)"},
    {"f(100)", "F(100)"},
    {"f(100)", "f(2e2)"},
    {"f(100)",
     "dop\xC5\x99"
     "edu(100)"},
    {"f(100)", "f(100,5)"},
    {"f(100)",
     "f(\xC4\x9B"
     "00)"},
    {"ri(90)", "rt 90"},
    {"ri(90)", "rt(90)"},
    {"ri(90)", "ri(90\xC2\xB0)"},
    {"ri(90)",
     "ri\xC3\xBA"
     "90)"},
    {"ri(90)", "ri(720/8)"},
    {"ri(90)", "vpravo(90)"},
    {"ri(90)", "ri(9O)"},
    {"p(2)", "pd"},
    {"p(2)", "p(0.3)"},
    {"", "Jan Nov\xC3\xA1k 7.A"},
    {"", "(strana)"},
    {"", "// strana"},
    {"",
     "c(\xC4\x8D"
     "erven\xC3\xA1)"},
    {"", "c(#00ff00)"},
    {"", "repeat 2 [fd 50 rt 90]"},
    {"", "c(255 0 0)"},
    {"", "c[0;0;255]"},
    {"ri(90)", "r(90)"},
    {"f(100)", "f100)"},
    {"f(100)", "f(100))"},
    {"ri(90)", "ri/90)"},
    {"f(100)", "f(100("},
    {"f(100)", "f=100)"},
};

// One command to a line, since a mistake replaces or adds a whole line. Each program contains
// p(2), f(100) and ri(90), the three commands that mistakes replace, so the first mistake picked
// finds a place in any of them.
const char* const kCleanPrograms[] = {
    "p(2)\nf(100)\nri(90)\nf(100)\nri(90)\nf(100)\nri(90)\nf(100)\n",
    // One program over two lines: the brackets tell the compiler the two pieces are meant as one.
    ("p(2)\nf(100)\nri(90)\nf(100)\nri(90)\nf(100)\nri(90)\nf(100)\nri(30)\nf(100)\nri(120)\n"
     "f(100)\n"),
    "p(2)\nc(0,0,255)\nf(100)\nri(90)\nf(100)\nl(90)\nf(100)\nri(90)\nf(100)\n",
};

// Tries mistakes in combinations and surroundings that no row of the tables spells out. Each of
// the 400 rounds picks a clean program, puts in one or two mistakes, and then asks three things:
// that hints come as their kinds say, that at least one is there, and that writing them in mends
// the program.
TEST(ProgramCheck, HintsMendMistakesPutIntoCleanPrograms) {
  // The seed is fixed, and the numbers of mt19937 for a given seed are set by the standard. Taking
  // them modulo a size, instead of through a distribution whose results are up to the library,
  // gives the same 400 programs everywhere.
  std::mt19937 random(2026);
  for (int program = 0; program < 400; ++program) {
    std::vector<std::string> lines;
    // The program is taken apart into lines so that a mistake can be placed by index.
    std::istringstream clean(kCleanPrograms[random() % std::size(kCleanPrograms)]);
    for (std::string line; std::getline(clean, line);) lines.push_back(line);
    std::optional<std::size_t> first;  // the line of the first mistake
    // Without a first mistake any line will do. With it at index 3, indexes 2, 3 and 4 are ruled
    // out, which leaves 0 and 1 before it and 5 onwards after it.
    auto apart = [&](std::size_t line) { return !first || line + 1 < *first || line > *first + 1; };
    // The number of tries, one or two. The second may find no place far enough from the first, and
    // the program then keeps a single mistake.
    for (int count = 1 + static_cast<int>(random() % 2); count > 0; --count) {
      const Mistake& mistake = kMistakes[random() % std::size(kMistakes)];
      // All the places are collected before one is picked, so each has about the same chance, and
      // having none is noticed instead of being searched for without end.
      std::vector<std::size_t> places;
      // Runs one past the last line, since a line put in may also go at the very end. A
      // replacement needs an existing line, so the size is tested before lines[i] is read.
      for (std::size_t i = 0; i <= lines.size(); ++i) {
        const bool fits = mistake.clean.empty() || (i < lines.size() && lines[i] == mistake.clean);
        if (fits && apart(i)) places.push_back(i);
      }
      // Happens only for a second mistake, when the lines it could replace are all too near the
      // first, so no program reaches the check without a mistake.
      if (places.empty()) continue;
      const std::size_t place = places[random() % places.size()];
      if (mistake.clean.empty()) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(place), mistake.broken);
        // A line put in at or above the first mistake pushes it one down, and its index has to
        // follow.
        if (first && place <= *first) ++*first;
      } else {
        // The number of lines stays the same, so the first mistake's index still holds.
        lines[place] = mistake.broken;
      }
      // Keeps the first place only. That is enough for two mistakes; for a third one, the distance
      // to both earlier places would have to be tested.
      if (!first) first = place;
    }
    std::string source;
    // Each line gets its line feed, the last one too, as in the clean programs.
    for (const std::string& line : lines) source += line + "\n";
    // Adds the program to the message of any failure until the end of this round. The helpers
    // called below do not know which round they are in, and without the source a failure could
    // hardly be followed up.
    SCOPED_TRACE(source);
    const Checked checked = Check(source);
    ExpectHintsAsTheirKindsSay(checked.findings);
    // Needed beside the last step: with no hints at all the mended program would equal the broken
    // one, the same findings would come back as expected leftovers, and ExpectHintsMend would pass
    // without having tested anything.
    EXPECT_TRUE(std::any_of(checked.findings.begin(), checked.findings.end(),
                            [](const Finding& finding) { return finding.Hint.has_value(); }))
        << Listed(checked.findings);
    // Checks the source afresh and then its mended form, so each round runs the check three times
    // in all.
    ExpectHintsMend(source);
  }
}
