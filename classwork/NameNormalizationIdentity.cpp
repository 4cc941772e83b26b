// NormalizedName where ICU is not at hand (a build for another processor or for WebAssembly):
// the name as given, since the page puts names in NFC itself (String's normalize) before it
// hands them over.
#include "NameNormalization.h"

std::string NormalizedName(const std::string& utf8) {
  return utf8;
}
