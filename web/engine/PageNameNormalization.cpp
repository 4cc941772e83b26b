// Names as the page hands them over: the page puts them in NFC itself (String's normalize), so
// the engine carries no Unicode tables of its own for it.
#include "NameNormalization.h"

std::string NormalizedName(const std::string& utf8) {
  return utf8;
}
