// The task file: what is written is read back the same, and a file that is damaged, of another
// version or no task at all is an error with its reason, never a crash.
#include "TaskFile.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Base64.h"
#include "InkMask.h"
#include "PixelRuns.h"
#include "support/DrawProgram.h"

namespace {

// Id, Hints, Solution and SolutionAfter stay at their defaults, so a file written from this task
// lacks their keys. Tests that need them set them afterwards. The settings are, in order,
// Tolerance, Allowance, ColourCounts and WidestPen.
Task TaskOf(const std::string& program, bool colourCounts) {
  Task task;
  task.Title = {"Domeček", "A house"};
  task.Instruction = {"Nakresli domeček jedním tahem.", "Draw a house in one go."};
  task.Target = DrawProgram(program);
  task.MoveLimit = 12;
  task.Settings = {3, 7, colourCounts, 4};
  return task;
}

bool SamePixels(const TBitmap& a, const TBitmap& b) {
  // Sizes are compared first, so that the loops read only positions that both pictures have.
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
    }
  }
  return true;
}

TEST(TaskFile, WrittenAndReadBackIsTheSameTask) {
  // The four sides of a square in four colours, with black among them and the last side one pixel
  // wide. Hence the 4 colours expected when colours count.
  const std::string colours =
      "p(4) c(255,0,0) f(100) ri(90) c(0,128,255) f(100) ri(90) c(0,0,0) f(100) p(1) c(1,2,3) "
      "ri(90) f(100)";
  for (const bool colourCounts : {false, true}) {
    const Task task = TaskOf(colours, colourCounts);
    const Task read = ReadTaskFile(WriteTaskFile(task), "task.json");
    EXPECT_EQ(read.Title, task.Title);
    EXPECT_EQ(read.Instruction, task.Instruction);
    EXPECT_EQ(read.MoveLimit, task.MoveLimit);
    EXPECT_EQ(read.Settings.Tolerance, 3);
    EXPECT_EQ(read.Settings.Allowance, 7);
    EXPECT_EQ(read.Settings.ColourCounts, colourCounts);
    EXPECT_EQ(read.Settings.WidestPen, 4);
    EXPECT_EQ(InkOf(read.Target).Ink, InkOf(task.Target).Ink) << colourCounts;
    if (colourCounts) {
      EXPECT_TRUE(SamePixels(read.Target, task.Target));
      EXPECT_EQ(InkColours(read.Target).size(), 4u);
    } else {
      // Where colours do not count, only which pixels are inked survives the file, and all ink is
      // read back as black.
      EXPECT_EQ(InkColours(read.Target), std::vector<TColor>{clBlack});
    }
  }
}

// The keys a task may go without: written where the task has them, read back the same, and a
// file without them reads as one written before they were there.
TEST(TaskFile, IdHintsAndSolutionRoundTripAndAreLeftOutWhereThereAreNone) {
  Task full = TaskOf("p(2) f(100)", false);
  full.Id = "house_2-b";
  // The second hint has an empty Czech text, which must come back as an empty text and not make
  // the hint damaged.
  full.Hints = {{"Začni střechou.", "Start with the roof."}, {"", "Only in English."}};
  // The CR LF and the empty last entry must come back byte for byte, with no line ends tidied and
  // no entry dropped.
  full.Solution = {"p(2)\nf(100)\n", "ri(90) f(50)\r\n", ""};
  // Zero is a value, not an absence: a writer that tested the number instead of whether there is
  // one would lose it. The copy below has none at all.
  full.SolutionAfter = 0;
  Task withoutAfter = full;
  withoutAfter.SolutionAfter.reset();
  for (const Task& task : {full, withoutAfter}) {
    const Task read = ReadTaskFile(WriteTaskFile(task), "task.json");
    EXPECT_EQ(read.Id, task.Id);
    EXPECT_EQ(read.Hints, task.Hints);
    EXPECT_EQ(read.Solution, task.Solution);
    EXPECT_EQ(read.SolutionAfter, task.SolutionAfter);
  }
  const nlohmann::json plain = nlohmann::json::parse(WriteTaskFile(TaskOf("p(2) f(100)", false)));
  for (const char* key : {"id", "hints", "solution", "solution_after"}) {
    EXPECT_FALSE(plain.contains(key)) << key;
  }
  const Task read = ReadTaskFile(plain.dump(), "task.json");
  EXPECT_TRUE(read.Id.empty());
  EXPECT_TRUE(read.Hints.empty());
  EXPECT_TRUE(read.Solution.empty());
  EXPECT_FALSE(read.SolutionAfter.has_value());
}

// A reader of version 1 passes over keys it does not know, so a later writer can add some.
TEST(TaskFile, UnknownKeysAreIgnored) {
  nlohmann::json document = nlohmann::json::parse(WriteTaskFile(TaskOf("p(2) f(100)", false)));
  // An object and a plain number, so that a key is passed over whatever kind of value it holds.
  // The second name merely begins like the known "hints".
  document["drawn_by"] = {{"name", "Eva"}, {"year", 2027}};
  document["hints_later"] = 5;
  const Task read = ReadTaskFile(document.dump(), "task.json");
  EXPECT_EQ(read.Title.English, "A house");
  EXPECT_EQ(InkOf(read.Target).Ink, InkOf(DrawProgram("p(2) f(100)")).Ink);
}

// nlohmann's writer refuses text that is not UTF-8; the task's writer says so as its own error.
TEST(TaskFile, TextThatIsNotUtf8IsRefusedOnWriting) {
  Task task = TaskOf("p(2) f(100)", false);
  // The byte 0xE8 opens a UTF-8 sequence of three bytes, but an "e" follows it. The literal is
  // split because that "e" is a hex digit and would be taken into the escape.
  task.Solution = {
      "p(2) if(0){ Dome\xe8"
      "ek }"};
  EXPECT_THROW(WriteTaskFile(task), ETaskFileError);
  // Emptied so that the second refusal can come only from the hint.
  task.Solution.clear();
  task.Hints = {{"\xff", ""}};
  EXPECT_THROW(WriteTaskFile(task), ETaskFileError);
}

// An edge of the picture inked, and one picture all ink: runs at the ends and long runs.
TEST(TaskFile, InkRunsRoundTripAtTheEdges) {
  // The empty program gives a picture without any ink, the opposite extreme of the last one. The
  // middle line runs off the top of the picture.
  for (const std::string program : {"", "p(3) f(1000)", "p(2000) f(10)"}) {
    const InkMask ink = InkOf(DrawProgram(program));
    const auto read = DecodeInkRuns(EncodeInkRuns(ink), ink.Width, ink.Height);
    ASSERT_TRUE(read.has_value()) << program;
    EXPECT_EQ(read->Ink, ink.Ink) << program;
  }
}

TEST(TaskFile, Base64RoundTripsEveryLength) {
  std::vector<unsigned char> bytes;
  // Lengths 0 to 7 meet each remainder by three at least twice, and so each amount of padding.
  for (int length = 0; length < 8; ++length) {
    const auto read = DecodeBase64(EncodeBase64(bytes));
    ASSERT_TRUE(read.has_value()) << length;
    EXPECT_EQ(*read, bytes);
    // The cast keeps the value modulo 256: for length 1, 77 + 200 = 277 becomes 21. The bytes are
    // thus spread over low and high values.
    bytes.push_back(static_cast<unsigned char>(length * 77 + 200));
  }
  // In turn: a length that is no multiple of four, padding before data, a single character (6
  // bits, too few for a byte), a character outside the alphabet, and padding at the start.
  for (const char* wrong : {"A", "AB=C", "A===", "AB!=", "=AAA"}) {
    EXPECT_FALSE(DecodeBase64(wrong).has_value()) << wrong;
  }
}

TEST(TaskFile, DamagedOrForeignFilesAreErrors) {
  using Json = nlohmann::ordered_json;
  // Colours count here, so that the file has "colours" and "ink_colours" to damage.
  Task task = TaskOf("p(2) c(9,9,9) f(100)", true);
  task.Solution = {"p(2) c(9,9,9) f(100)"};
  task.SolutionAfter = 3;
  const Json good = Json::parse(WriteTaskFile(task));
  // Each call works on a copy of the good document, so a case has just the one fault named in its
  // row.
  const auto changed = [&good](const char* field, const Json& value) {
    Json document = good;
    document[field] = value;
    return document.dump();
  };
  const auto without = [&good](const char* field) {
    Json document = good;
    document.erase(field);
    return document.dump();
  };
  const std::string ink = good["ink"];
  const std::string inkColours = good["ink_colours"];
  // The reason is only the start of the message's untranslated text, as the text for a damaged
  // file goes on to name the key.
  struct Case {
    std::string text;
    const char* reason;
  };
  // Ink cut by 4 characters loses one whole Base64 group, so the fault is in the runs, not in the
  // encoding. "# 1 2 3" and "#+1+2+3" have the right length, but a lenient number parser would
  // skip the blanks or accept the signs. In the long solution neither entry alone is over
  // kLongestSolution; their sum is, by one. The last row leaves "solution_after" without a
  // solution to go with it.
  const Case cases[] = {
      {"", "{name} is not a task file"},
      {"{\"format\": \"turtledraw-task\"", "{name} is not a task file"},
      {"[1, 2]", "{name} is not a task file"},
      {changed("format", "other"), "{name} is not a task file"},
      {changed("version", 2), "{name} is a task file of another version"},
      {without("version"), "{name} is a task file of another version"},
      {without("title"), "{name} is a damaged task file"},
      {changed("title", Json{{"cs", 5}, {"en", "x"}}), "{name} is a damaged task file"},
      {changed("tolerance", -1), "{name} is a damaged task file"},
      {changed("tolerance", "2"), "{name} is a damaged task file"},
      {changed("move_limit", 1e12), "{name} is a damaged task file"},
      {changed("width", 701), "{name} is a damaged task file"},
      {changed("ink", ink.substr(0, ink.size() - 4)), "{name} is a damaged task file"},
      {changed("ink", "!!!!"), "{name} is a damaged task file"},
      {changed("ink", EncodeBase64({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F})),
       "{name} is a damaged task file"},
      {changed("colours", Json::array({"#12345"})), "{name} is a damaged task file"},
      {changed("colours", Json::array({"# 1 2 3"})), "{name} is a damaged task file"},
      {changed("colours", Json::array({"#+1+2+3"})), "{name} is a damaged task file"},
      {changed("colours", Json::array()), "{name} is a damaged task file"},
      {changed("ink_colours", inkColours + "AAAA"), "{name} is a damaged task file"},
      {changed("id", ""), "{name} is a damaged task file"},
      {changed("id", "a house"), "{name} is a damaged task file"},
      {changed("id", "domeček"), "{name} is a damaged task file"},
      {changed("id", std::string(65, 'a')), "{name} is a damaged task file"},
      {changed("id", 7), "{name} is a damaged task file"},
      {changed("hints", "Začni střechou."), "{name} is a damaged task file"},
      {changed("hints", Json::array({"Začni"})), "{name} is a damaged task file"},
      {changed("hints", Json::array({Json{{"cs", "Začni"}}})), "{name} is a damaged task file"},
      {changed("hints", Json(std::vector<Json>(21, Json{{"cs", ""}, {"en", ""}}))),
       "{name} is a damaged task file"},
      {changed("solution", Json::array()), "{name} is a damaged task file"},
      {changed("solution", "p(2) f(100)"), "{name} is a damaged task file"},
      {changed("solution", Json::array({"p(2)", 5})), "{name} is a damaged task file"},
      {changed("solution", Json::array({std::string(kLongestSolution, ' '), "f"})),
       "{name} is a damaged task file"},
      {changed("solution_after", -1), "{name} is a damaged task file"},
      {changed("solution_after", kLatestSolution + 1), "{name} is a damaged task file"},
      {changed("solution_after", "3"), "{name} is a damaged task file"},
      {without("solution"), "{name} is a damaged task file"},
  };
  for (const Case& c : cases) {
    try {
      ReadTaskFile(c.text, "task.json");
      // Shortened because one of the texts holds a solution of kLongestSolution characters.
      ADD_FAILURE() << "read: " << c.text.substr(0, 200);
    } catch (const ETaskFileError& error) {
      EXPECT_TRUE(std::string(error.Text().Id).starts_with(c.reason)) << error.Text().Id << "\n"
                                                                      << c.text.substr(0, 200);
      // The search may match only at position 0, so this checks that the message begins with the
      // file's name in place of {name}.
      EXPECT_EQ(error.Message().rfind("task.json ", 0), 0u) << error.Message();
    }
  }
}

// A damaged key that a task may go without is named in the error, as the others are.
TEST(TaskFile, ADamagedOptionalKeyIsNamed) {
  using Json = nlohmann::ordered_json;
  Task task = TaskOf("p(2) f(100)", false);
  task.Solution = {"p(2) f(100)"};
  const Json good = Json::parse(WriteTaskFile(task));
  struct Case {
    const char* key;
    Json value;
  };
  // The two hints, one lacking "en" and one with a number there, must both be reported under the
  // outer key "hints", not under "en".
  const Case cases[] = {
      {"id", "a b"},
      {"hints", Json::array({Json{{"cs", "Začni"}}})},
      {"hints", Json::array({Json{{"cs", "Začni"}, {"en", 1}}})},
      {"solution", Json::array({Json::array()})},
      {"solution_after", 1.5},
  };
  for (const Case& c : cases) {
    Json document = good;
    document[c.key] = c.value;
    try {
      ReadTaskFile(document.dump(), "task.json");
      ADD_FAILURE() << "read: " << c.key << " " << c.value.dump();
    } catch (const ETaskFileError& error) {
      EXPECT_EQ(error.Message(), std::string("task.json is a damaged task file: its \"") + c.key +
                                     "\" cannot be read")
          << c.value.dump();
    }
  }
}

// Any byte of a task file changed: the file is read, or refused with its reason; nothing else.
TEST(TaskFile, AChangedByteIsReadOrRefused) {
  const std::string good = WriteTaskFile(TaskOf("p(2) c(9,9,9) f(100) ri(90) f(50)", true));
  // Which changes are refused is not fixed: a "}" inside a title is still good text, while a quote
  // there ends the string early. The count only shows that the loop reached the refusals; any
  // other exception leaves the test and fails it.
  int refused = 0;
  for (std::size_t at = 0; at < good.size(); at += 5) {
    // A quote opens or closes a string, a brace closes an object, and 0xFF cannot occur in UTF-8.
    for (const char replacement : {'"', '}', '\xFF'}) {
      std::string changed = good;
      changed[at] = replacement;
      try {
        ReadTaskFile(changed, "task.json");
      } catch (const ETaskFileError&) {
        ++refused;
      }
    }
  }
  EXPECT_GT(refused, 0);
}

}  // namespace
