// The order in which the class's page and its results list the pupils' programs: those who
// need help first (programs that cannot be read, then pictures that differ, the largest
// difference first, then those that match; within each, the most findings first), or by the
// pupil's name in the collation of the output's language.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "RenderOptions.h"

struct OrderKey {
  std::string Pupil;  // the whole name as written; the shown name for a source of its own
  std::string Shown;  // the pupil and the file, as shown
  bool Failed = false;
  bool Matches = false;
  std::uint64_t MissingAndExtra = 0;
  std::uint64_t Findings = 0;
};

// The keys' indices in that order; keys that are equal in it keep their order.
std::vector<std::size_t> OrderOf(const std::vector<OrderKey>& keys, ClassOrder order,
                                 const std::string& languageCode);
