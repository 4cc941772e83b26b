// Runs a source with a check or a trace watching, and returns what it wrote.
#pragma once

#include <stdio.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <type_traits>

#include "Language.h"
#include "ProgramCheck.h"
#include "ProgramTrace.h"
#include "TempFolder.h"
#include "TestHost.h"
#include "TurtleRun.h"

// A stream into memory, read back as a string.
class MemoryStream {
 public:
  MemoryStream() : stream_(::open_memstream(&data_, &size_)) {}
  ~MemoryStream() {
    std::fclose(stream_);
    std::free(data_);
  }
  std::FILE* Get() { return stream_; }
  std::string Text() {
    std::fflush(stream_);
    return {data_, size_};
  }

 private:
  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* stream_;
};

// A check's findings, each as the first line of its report: FILE:LINE:COLUMN: warning: MESSAGE.
class FindingLines : public FindingSink {
 public:
  explicit FindingLines(std::FILE* out) : out_(out) {}
  void Add(const Finding& finding) override {
    std::fprintf(out_, "prog.txt:%llu:%llu: warning: %s\n",
                 static_cast<unsigned long long>(finding.Place.Line),
                 static_cast<unsigned long long>(finding.Place.Column),
                 Format(finding.Text, {}).c_str());
  }

 private:
  std::FILE* out_;
};

template <typename Watcher>
std::string RunWatched(const std::string& source, TestHost& host) {
  TempFolder folder;
  WriteBytes(folder / "prog.txt", source);
  MemoryStream out;
  SourceMap map;
  FindingLines findings(out.Get());
  std::optional<Watcher> watcher;
  if constexpr (std::is_constructible_v<Watcher, const char*, SourceMap&, FindingSink&>) {
    watcher.emplace("prog.txt", map, findings);
  } else {
    watcher.emplace("prog.txt", map, out.Get());
  }
  RunTurtleProgram({folder / "prog.txt", folder / "data.txt"}, host, nullptr, {&map, &*watcher});
  if constexpr (requires { watcher->Finish(); }) watcher->Finish();
  return out.Text();
}

template <typename Watcher>
std::string RunWatched(const std::string& source) {
  TestHost host;
  return RunWatched<Watcher>(source, host);
}
