// First pass of a run: turns the user's source into the command file. Blanks, tabs and line
// breaks go; "(" and "," become a blank; ")" ends a line; "{" and "}" stand on lines of their
// own. Returns CommandCount, the number of ")" met.
#pragma once

#include <cstdint>
#include <string>

#include "WriteFunction.h"

class SourceNormalizer {
 public:
  explicit SourceNormalizer(WriteFunction write = DefaultWriteFunction())
      : write_(std::move(write)) {}

  // Throws EFOpenError when the source cannot be read (before the command file is touched),
  // EFCreateError when the command file cannot be created and EWriteError when writing it
  // fails. A source that is the command file itself is read whole before it is rewritten.
  std::int32_t Run(const std::string& sourceName, const std::string& commandFileName);

 private:
  WriteFunction write_;
};
