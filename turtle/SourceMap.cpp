#include "SourceMap.h"

#include <algorithm>

SourcePlace SourceMap::At(std::uint64_t commandOffset) const {
  const auto after = std::upper_bound(
      entries_.begin(), entries_.end(), commandOffset,
      [](std::uint64_t offset, const Entry& entry) { return offset < entry.CommandOffset; });
  if (after == entries_.begin()) return {1, 1 + commandOffset};
  const Entry& entry = *(after - 1);
  return {entry.Line, entry.Column + (commandOffset - entry.CommandOffset)};
}
