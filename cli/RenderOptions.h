// The renderer's command line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Exception.h"

struct RenderOptions {
  std::int32_t MoveLimit = 1000000;
  std::string KeepCommandFile;  // empty: a private temporary command file
  std::string Output;
  std::vector<std::string> Sources;
  bool Help = false;
};

// A command line that cannot be used; the renderer exits with status 2.
class EUsageError : public Exception {
 public:
  using Exception::Exception;
};

RenderOptions ParseRenderOptions(const std::vector<std::string>& arguments);

extern const char* const kRenderUsage;
