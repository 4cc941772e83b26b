// The compiled catalogues of po/, built into the program by messages/CMakeLists.txt.
#pragma once

#include <cstddef>

struct EmbeddedCatalogue {
  const char* Code;  // the .po file's name: "cs"
  const unsigned char* Bytes;
  std::size_t Size;
};

extern const EmbeddedCatalogue kBuiltInCatalogues[];
extern const std::size_t kBuiltInCataloguesCount;
