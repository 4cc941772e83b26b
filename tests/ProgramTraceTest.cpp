// --trace: a line per word, with the numbers used and the turtle's state after it.
#include "ProgramTrace.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/Watched.h"

namespace {

TEST(ProgramTrace, ShortProgramWhole) {
  EXPECT_EQ(RunWatched<ProgramTrace>("p(3)\nc(300, 0, 0)\nri(30)\n"
                                     "rt(90) forward(10)\n  p(0) f())"),
            "prog.txt:1:1\tp 3\t350,350\t-90\tdown 3\t#000000\n"
            "prog.txt:2:1\tc 300 0 0\t350,350\t-90\tdown 3\t#ff0000\n"
            "prog.txt:3:1\tri 30\t350,350\t-60\tdown 3\t#ff0000\n"
            "prog.txt:4:1\trt\t350,350\t-60\tdown 3\t#ff0000\n"
            "prog.txt:4:4\t90\t350,350\t-60\tdown 3\t#ff0000\n"
            "prog.txt:4:8\tforward 10\t354,342\t-60\tdown 3\t#ff0000\n"
            "prog.txt:5:3\tp 0\t354,342\t-60\tup\t#ff0000\n"
            "prog.txt:5:8\tf 0\t354,342\t-60\tup\t#ff0000\n"
            "prog.txt\tstop\tend\n");
}

// A word cut at 255 bytes is shown up to its last whole letter: a two-byte letter across the
// cut is left out, one that ends at the cut stays.
TEST(ProgramTrace, CutWordEndsOnAWholeLetter) {
  const auto firstWord = [](const std::string& word) {
    const std::string trace = RunWatched<ProgramTrace>(word + "(1)");
    const std::size_t tab = trace.find('\t');
    return trace.substr(tab + 1, trace.find_first_of(" \t", tab + 1) - tab - 1);
  };
  const std::string letters(254, 'a');
  EXPECT_EQ(firstWord(letters + "\xC4\x8D"
                                "bb"),
            letters);
  EXPECT_EQ(firstWord(std::string(253, 'a') + "\xC4\x8D"
                                              "bb"),
            std::string(253, 'a') + "\xC4\x8D");
  EXPECT_EQ(firstWord(std::string(253, 'a') + "\xE2\x88\x92"
                                              "b"),
            std::string(253, 'a'));
}

// The words of every line, the second field, joined by "|".
std::string TracedWords(const std::string& source) {
  std::istringstream lines(RunWatched<ProgramTrace>(source));
  std::string words;
  for (std::string line; std::getline(lines, line);) {
    const std::size_t tab = line.find('\t');
    if (line.substr(tab + 1).starts_with("stop\t")) continue;
    words += (words.empty() ? "" : "|") + line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1);
  }
  return words;
}

// A word is written as the check's text report writes the source: whole letters as they are,
// and a byte that is no UTF-8 or a control character as <XX>, so that the trace is UTF-8 and
// shows every byte whatever the file holds.
TEST(ProgramTrace, WordsAreWrittenOutAsUtf8) {
  const struct {
    std::string Source;
    std::string Words;
  } kCases[] = {
      {"dopředu(10) čára(1)))", "dopředu|10|čára|1"},
      {"f\xC5(10)", "f<C5> 10"},                           // a letter's first byte alone
      {"f\x9D(10) l\xE2\x88(5)", "f<9D> 10|l<E2><88> 5"},  // a stray byte, a cut letter
      {"f\x01(10)", "f<01> 10"},                           // a control character
      // A UTF-16 file, byte order mark included: a zero byte ends the word the run reads, so
      // that the words after the first are empty.
      {std::string("\xFF\xFEp\0(\0"
                   "1\0)\0)\0)\0)\0",
                   16),
       "<FF><FE>p|||"},
  };
  for (const auto& test : kCases) {
    EXPECT_EQ(TracedWords(test.Source), test.Words) << test.Source;
  }
}

// The last line tells why the run stopped: at the end of the words, at the move limit or at the
// count of ')'.
TEST(ProgramTrace, EndsWithWhyTheRunStopped) {
  const auto lastLine = [](const std::string& source, std::int32_t moveLimit) {
    TestHost host;
    host.moveLimit = moveLimit;
    const std::string trace = RunWatched<ProgramTrace>(source, host);
    return trace.substr(trace.rfind('\n', trace.size() - 2) + 1);
  };
  EXPECT_EQ(lastLine("p(1) f(10) f(10)", 5), "prog.txt\tstop\tend\n");
  EXPECT_EQ(lastLine("p(1) f(10) f(10)", 1), "prog.txt\tstop\tmove-limit 1\n");
  EXPECT_EQ(lastLine("p(1) if(1){ f(10) } f(10)", 5), "prog.txt\tstop\tparen-count 4\n");
  EXPECT_EQ(RunWatched<ProgramTrace>(""), "prog.txt\tstop\tend\n");
  EXPECT_EQ(lastLine("f(1) f(1)", 0), "prog.txt\tstop\tmove-limit 0\n");
}

// The positions of the forward moves are the points the canvas was given.
TEST(ProgramTrace, PositionsAreThoseTheCanvasSaw) {
  TestHost host;
  std::string program = "p(1)";
  for (int i = 0; i < 200; ++i)
    program += "ri(" + std::to_string(i * 37 % 360) + ")f(" + std::to_string(i % 50 - 10) + ")";
  std::istringstream lines(RunWatched<ProgramTrace>(program, host));
  std::vector<TPoint> traced;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string place, command, position;
    std::getline(fields, place, '\t');
    std::getline(fields, command, '\t');
    std::getline(fields, position, '\t');
    if (command[0] != 'f') continue;
    const auto comma = position.find(',');
    traced.push_back({std::stoi(position.substr(0, comma)), std::stoi(position.substr(comma + 1))});
  }
  EXPECT_EQ(traced.size(), 200u);
  EXPECT_EQ(traced, host.moveEnds);
}

}  // namespace
