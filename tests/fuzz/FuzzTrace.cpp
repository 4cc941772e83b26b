// Arbitrary bytes as a program, traced as turtle-render --trace traces it: the trace is UTF-8
// whatever the file holds, a line of six fields for every word and one stop line at the end.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "CheckHost.h"
#include "Exception.h"
#include "FuzzOutput.h"
#include "FuzzScratch.h"
#include "ProgramTrace.h"
#include "RenderOptions.h"
#include "SourceMap.h"
#include "TurtleRun.h"

namespace {

// Enough for every move a fuzzer's input of a few kilobytes can make, yet no endless run.
constexpr std::int32_t kMoveLimit = 2000;

// Every line but the last has its six fields (five tabs) and the last is the stop line.
bool WellFormed(std::string_view trace, std::string_view source) {
  if (!trace.ends_with('\n')) return false;
  const std::size_t last = trace.rfind('\n', trace.size() - 2) + 1;  // npos + 1 is 0
  if (!trace.substr(last).starts_with(std::string(source) + "\tstop\t")) return false;
  for (std::size_t start = 0; start < last;) {
    const std::size_t end = trace.find('\n', start);
    const std::string_view line = trace.substr(start, end - start);
    if (!line.starts_with(source) || std::count(line.begin(), line.end(), '\t') != 5) return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const ScratchFolder folder("fuzz-trace");
  static CheckHost host(kMoveLimit);
  static const TPen freshPen = host.Canvas().Pen;
  host.Canvas().Pen = freshPen;
  const std::string source = folder.File("program.txt");
  WriteFile(source, data, size);

  MemoryFile out;
  SourceMap map;
  ProgramTrace trace(source, map, out.File());
  try {
    RunTurtleProgram(
        {source, folder.File("data.txt"), DefaultWriteFunction(), CommandFileLimitFor(source)},
        host, nullptr, {&map, &trace});
    trace.Finish();
  } catch (const Exception&) {
    return 0;  // a command file too big: told by the caller, not the trace
  }
  const std::string text = out.Close();
  Require(IsUtf8(text) && WellFormed(text, source));
  return 0;
}
