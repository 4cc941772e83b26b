#include "LoadPictureModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <string_view>

#include "Exception.h"

namespace {

// The module's place from the running program, which stays right wherever the two were
// installed together (or built, as the build tree keeps the same layout).
std::filesystem::path ModulePath() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path folder = error ? std::filesystem::path(".") : program.parent_path();
  return (folder / PICTURE_MODULE_FROM_PROGRAM).lexically_normal();
}

const PictureEncoders& Load() {
  const std::filesystem::path path = ModulePath();
  // Loaded for the rest of the run: the process ends soon after the picture is written.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    throw Exception(std::string("cannot load the picture module for PNG, SVG and PDF: ") +
                    dlerror());
  }
  using Entry = const PictureEncoders* (*)();
  const auto entry = reinterpret_cast<Entry>(dlsym(module, kPictureEncodersSymbol));
  if (entry == nullptr) {
    throw Exception("cannot load the picture module for PNG, SVG and PDF: " + path.string() +
                    " is not one");
  }
  const PictureEncoders& encoders = *entry();
  if (std::string_view(encoders.Version) != TURTLEDRAW_VERSION) {
    throw Exception("cannot load the picture module for PNG, SVG and PDF: " + path.string() +
                    " is version " + encoders.Version + ", this turtle-render " +
                    TURTLEDRAW_VERSION);
  }
  return encoders;
}

}  // namespace

const PictureEncoders& LoadPictureModule() {
  static const PictureEncoders& encoders = Load();
  return encoders;
}
