// First pass of a run: turns the user's source into the command file. Blanks, tabs and line
// breaks go; "(" and "," become a blank; ")" ends a line; "{" and "}" stand on lines of their
// own. Returns CommandCount, the number of ")" met.
#pragma once

#include <cstdint>
#include <string>

#include "OutputFile.h"
#include "SourceMap.h"
#include "TextReader.h"
#include "WriteFunction.h"

class SourceNormalizer {
 public:
  // With a source wait, a source that is not a regular file is read as TTextReader says.
  explicit SourceNormalizer(WriteFunction write = DefaultWriteFunction(), TSizeLimit limit = {},
                            TReadWait sourceWait = {})
      : write_(std::move(write)), limit_(std::move(limit)), sourceWait_(std::move(sourceWait)) {}

  // Throws EFOpenError when the source cannot be read (before the command file is touched),
  // EFCreateError when the command file cannot be created and EWriteError when writing it
  // fails. A command file that would pass the limit is cut there and ESizeLimitPassed thrown,
  // so an endless source ends the run instead of filling the disk. A source that is the
  // command file itself is read whole before it is rewritten, up to the same limit.
  // With a map, also records where each command-file byte came from in the source.
  std::int32_t Run(const std::string& sourceName, const std::string& commandFileName,
                   SourceMap* map = nullptr);

 private:
  WriteFunction write_;
  TSizeLimit limit_;
  TReadWait sourceWait_;
};
