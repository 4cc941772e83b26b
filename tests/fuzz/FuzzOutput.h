// What the harnesses that judge a report's text share: the input written out as the program's
// file, and the report written into memory.
#pragma once

#include <stdio.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "../support/Utf8Text.h"
#include "FuzzScratch.h"

inline void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  Require(file != nullptr);
  Require(std::fwrite(data, 1, size, file) == size);
  Require(std::fclose(file) == 0);
}

// A report's output, kept in memory.
class MemoryFile {
 public:
  MemoryFile() : file_(open_memstream(&text_, &length_)) { Require(file_ != nullptr); }
  ~MemoryFile() { std::free(text_); }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  std::FILE* File() const { return file_; }
  std::string Close() {
    Require(std::fclose(file_) == 0);
    return std::string(text_, length_);
  }

 private:
  char* text_ = nullptr;
  std::size_t length_ = 0;
  std::FILE* file_;
};
