// ScormZip in a build without libarchive (for another processor or for WebAssembly).
#include "Exception.h"
#include "ScormMaker.h"

std::vector<unsigned char> ScormZip(const std::vector<PackageFile>&) {
  throw Exception("--make-scorm: this build of turtle-render cannot write ZIP files");
}
