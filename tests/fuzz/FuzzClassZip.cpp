// Arbitrary bytes as a class's ZIP: read and taken in as a class without a crash or a hang, and
// every entry kept is one the class lists.
#include <cstdint>
#include <string_view>

#include "ClassWork.h"
#include "ClassZip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ClassEntries entries =
      ReadClassZip(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.zip");
  const std::size_t read = entries.Entries.size();
  std::size_t listed = 0;
  for (const Pupil& pupil : TakeClass(std::move(entries)).Pupils) listed += pupil.Files.size();
  if (listed > read) __builtin_trap();
  return 0;
}
