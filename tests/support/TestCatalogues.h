// The catalogues built for the tests alone (tests/CMakeLists.txt): "qps", a made-up language
// that wraps every sentence of the template in ⟦ ⟧.
#pragma once

#include <string>
#include <string_view>

#include "BuiltInCatalogues.h"

extern const EmbeddedCatalogue kTestCatalogues[];
extern const std::size_t kTestCataloguesCount;

inline std::string_view TestCatalogueBytes(const std::string& code) {
  for (std::size_t i = 0; i < kTestCataloguesCount; ++i) {
    if (code == kTestCatalogues[i].Code) {
      return {reinterpret_cast<const char*>(kTestCatalogues[i].Bytes), kTestCatalogues[i].Size};
    }
  }
  return {};
}
