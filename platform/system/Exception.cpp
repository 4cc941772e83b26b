/*
 * Replaces the first "%s" with the argument; a pattern without one comes back unchanged.
 */
#include "Exception.h"

std::string FormatMessage(const std::string& pattern, const std::string& argument) {
  std::string result = pattern;
  if (const auto at = result.find("%s"); at != std::string::npos) {
    result.replace(at, 2, argument);
  }
  return result;
}
