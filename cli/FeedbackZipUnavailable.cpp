// FeedbackZip in a build without libarchive (for another processor or for WebAssembly).
#include "Exception.h"
#include "FeedbackZip.h"

std::vector<unsigned char> FeedbackZip(const std::vector<FeedbackFile>&) {
  throw Exception("--feedback: this build of turtle-render cannot write ZIP files");
}
