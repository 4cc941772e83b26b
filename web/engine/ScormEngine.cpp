// The entry point for the page's "Download for Moodle": the SCORM package's manifest, written by
// the same function as turtle-render --make-scorm's.
//   turtle_scorm_manifest(json) ← {"id": "lines-and-turns", "title": "Čáry a otočky",
//                                   "files": ["index.html", "page.js", ...]}
// gives the manifest's text, or nullptr with the reason in turtle_scorm_error().
#include <emscripten.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "Exception.h"
#include "ScormManifest.h"

namespace {

std::string& LastText() {
  static std::string text;
  return text;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* turtle_scorm_manifest(const char* request) {
  try {
    const auto asked = nlohmann::json::parse(request);
    ScormPackage package{asked.at("id").get<std::string>(), asked.at("title").get<std::string>(),
                         asked.at("files").get<std::vector<std::string>>()};
    LastText() = WriteScormManifest(package);
    return LastText().c_str();
  } catch (const Exception& error) {
    LastText() = error.Message();
  } catch (const nlohmann::json::exception& error) {
    LastText() = error.what();
  }
  return nullptr;
}

EMSCRIPTEN_KEEPALIVE const char* turtle_scorm_error() {
  return LastText().c_str();
}

}  // extern "C"
