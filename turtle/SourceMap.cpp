/*
 * Answers lookups by binary search over the ordered entries: command offset to covering entry, and
 * line number to source offset.
 */
#include "SourceMap.h"

#include <algorithm>

const SourceMap::Entry* SourceMap::SearchEntry(std::uint64_t commandOffset) const {
  // A few steps on from the entry found last, before a search of them all.
  if (last_ < entries_.size() && entries_[last_].CommandOffset <= commandOffset) {
    for (std::size_t i = last_, steps = 0; i < entries_.size() && steps < 4; ++i, ++steps) {
      if (i + 1 == entries_.size() || entries_[i + 1].CommandOffset > commandOffset) {
        last_ = i;
        return &entries_[i];
      }
    }
  }
  // The entry before the first one past the offset covers it: starts 0, 5, 9 and offset 7 give 5.
  const auto after = std::upper_bound(
      entries_.begin(), entries_.end(), commandOffset,
      [](std::uint64_t offset, const Entry& entry) { return offset < entry.CommandOffset; });
  if (after == entries_.begin()) return nullptr;
  last_ = static_cast<std::size_t>(after - entries_.begin()) - 1;
  return &*(after - 1);
}

std::optional<std::uint64_t> SourceMap::LineStart(std::uint64_t line) const {
  const auto first = std::lower_bound(
      entries_.begin(), entries_.end(), line,
      [](const Entry& entry, std::uint64_t wanted) { return entry.Line < wanted; });
  // Lines from 4294967295 up share one stored value, so they cannot be told apart.
  if (first == entries_.end() || first->Line != line || line >= UINT32_MAX) return std::nullopt;
  // Steps back over dropped leading bytes: column 3 at source offset 12 gives 10.
  return first->SourceOffset - (first->Column - 1);
}
