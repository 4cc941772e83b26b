// The checking worker's entry point: --check's findings of one program, as the JSON report
// that turtle-render --diagnostics-format=json writes, made by the same checks and report.
#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Exception.h"
#include "JsonReport.h"
#include "ProgramCheck.h"
#include "ProgramFile.h"
#include "RendererHost.h"
#include "SourceMap.h"
#include "TurtleRun.h"

namespace {

// The name the report gives the program.
constexpr const char* kCheckedFile = "program.txt";
constexpr const char* kCommandFile = "check-data.txt";

std::string& LastReport() {
  static std::string report;
  return report;
}

std::string& LastError() {
  static std::string error;
  return error;
}

// Runs the check with the report written into memory; the report's own Finish writes it all.
std::string CheckProgram(const std::uint8_t* source, std::size_t size, std::int32_t moveLimit) {
  // The checks read the program's bytes back from its file, so it is written first.
  WriteProgramFile(kCheckedFile, source, size);
  char* text = nullptr;
  std::size_t length = 0;
  std::FILE* out = open_memstream(&text, &length);
  if (out == nullptr) throw EOutOfResources();
  {
    SourceMap map;
    JsonReport report(out);
    ProgramCheck check(kCheckedFile, map, report);
    RendererHost host(moveLimit, nullptr);
    report.BeginSource(kCheckedFile, check.SourceLines());
    try {
      RunTurtleProgram(PageRunFiles(kCheckedFile, kCommandFile), host, nullptr, {&map, &check});
      check.Finish();
      report.EndSource(check.Outcome());
    } catch (const Exception& error) {
      report.SourceFailed(error.Message());
    }
    report.Finish();
  }
  std::fclose(out);
  std::string result(text, length);
  std::free(text);
  return result;
}

}  // namespace

extern "C" {

// The JSON report on the program's bytes, checked with the given move limit; a program that
// cannot be run is reported in the document, as the renderer reports it. nullptr when no report
// could be made; turtle_check_error() tells why.
EMSCRIPTEN_KEEPALIVE const char* turtle_check(const std::uint8_t* source, std::size_t size,
                                              std::int32_t moveLimit) {
  try {
    LastReport() = CheckProgram(source, size, moveLimit);
    return LastReport().c_str();
  } catch (const Exception& error) {
    LastError() = error.Message();
    return nullptr;
  }
}

EMSCRIPTEN_KEEPALIVE const char* turtle_check_error() {
  return LastError().c_str();
}

}  // extern "C"
