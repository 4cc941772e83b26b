// A class handed over as one ZIP (Moodle's "Download all submissions"), read in memory by
// libarchive: its entries' names as text, the bytes of those that may be programs, a ZIP inside
// it read one level deep, and a message for each entry that is encrypted, damaged or refused.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ClassEntry.h"

struct ClassZipLimits {
  std::uint64_t Entries = 10000;
  std::uint64_t ProgramBytes = std::uint64_t{64} << 20;  // all the entries read, together
  std::uint64_t Inflation = 1000;  // how many times its packed size an entry may grow
};

// Whether the bytes begin as a ZIP does.
bool IsZip(std::string_view bytes);
// Whether an entry of this name is a ZIP of its own, to be read one level deep.
bool IsZipName(const std::string& path);

// name: the archive's own, for a message about it as a whole ("7A.zip: ... damaged ...").
ClassEntries ReadClassZip(std::string_view bytes, const std::string& name,
                          const ClassZipLimits& limits = {});
