// Where each byte of a command file came from in its source, as a line and a column (both from
// 1, the column counted in bytes) and as an offset into the source's bytes, so that the bytes
// behind a word can be read back. Kept as the places where the two files stop running in step
// (bytes dropped, a ")" or a brace followed by a line break) or a source line starts, so it
// grows with the source's commands, not with its bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

struct SourcePlace {
  std::uint64_t Line = 1;
  std::uint64_t Column = 1;
  bool operator==(const SourcePlace&) const = default;
};

class SourceMap {
 public:
  void Clear() {
    entries_.clear();
    last_ = 0;
  }
  // Room for the entries of a source of that many bytes, most programs having at most one for
  // every four bytes: growing by copies would cost a large map more than its making.
  void Reserve(std::uint64_t sourceBytes) {
    constexpr std::uint64_t kMost = std::uint64_t{1} << 22;
    entries_.reserve(static_cast<std::size_t>(sourceBytes / 4 < kMost ? sourceBytes / 4 : kMost));
  }
  // From commandOffset on, command-file bytes follow the source from place, at sourceOffset in
  // the source's bytes, one to one.
  void Add(std::uint64_t commandOffset, SourcePlace place, std::uint64_t sourceOffset) {
    entries_.push_back({commandOffset, sourceOffset, Narrow(place.Line), Narrow(place.Column)});
  }
  SourcePlace At(std::uint64_t commandOffset) const {
    const Entry* entry = EntryAt(commandOffset);
    if (!entry) return {1, 1 + commandOffset};
    return {entry->Line, entry->Column + (commandOffset - entry->CommandOffset)};
  }
  // Where the command-file byte at commandOffset stands in the source's bytes.
  std::uint64_t SourceOffset(std::uint64_t commandOffset) const {
    const Entry* entry = EntryAt(commandOffset);
    if (!entry) return commandOffset;
    return entry->SourceOffset + (commandOffset - entry->CommandOffset);
  }
  // Whether length command-file bytes from commandOffset came from as many source bytes in a
  // row on one line.
  bool InStep(std::uint64_t commandOffset, std::uint64_t length) const {
    const Entry* entry = EntryAt(commandOffset);
    if (!entry) return entries_.empty() || entries_.front().CommandOffset >= commandOffset + length;
    return entry + 1 == entries_.data() + entries_.size() ||
           (entry + 1)->CommandOffset >= commandOffset + length;
  }
  // Where a line holding a command-file byte begins in the source's bytes; nullopt for a line
  // that gave the command file nothing.
  std::optional<std::uint64_t> LineStart(std::uint64_t line) const;

 private:
  static std::uint32_t Narrow(std::uint64_t value) {
    return value > UINT32_MAX ? UINT32_MAX : static_cast<std::uint32_t>(value);
  }

  // 24 bytes an entry: lines and columns beyond 4 billion, which only a source of that many
  // bytes could reach, are kept as 4294967295.
  struct Entry {
    std::uint64_t CommandOffset;
    std::uint64_t SourceOffset;
    std::uint32_t Line;
    std::uint32_t Column;
  };
  // nullptr: before the first. Asked several times of every word, mostly of the entry found
  // last or the next, which are looked at first, here.
  const Entry* EntryAt(std::uint64_t commandOffset) const {
    for (std::size_t i = last_; i < last_ + 2 && i + 1 < entries_.size(); ++i) {
      if (entries_[i].CommandOffset <= commandOffset &&
          entries_[i + 1].CommandOffset > commandOffset) {
        last_ = i;
        return &entries_[i];
      }
    }
    return SearchEntry(commandOffset);
  }
  const Entry* SearchEntry(std::uint64_t commandOffset) const;

  std::vector<Entry> entries_;  // in order of CommandOffset (and so of line and source offset)
  // The entry found last: a run asks about places in order, mostly in the same entry or the
  // next, so the search starts there.
  mutable std::size_t last_ = 0;
};

// Builds the map while the normalizer writes the command file, told what became of each
// source byte.
class SourceMapBuilder {
 public:
  explicit SourceMapBuilder(SourceMap& map) : map_(map) { map_.Clear(); }

  void Dropped(unsigned char byte) {
    if (byte == '\n') {
      ++place_.Line;
      place_.Column = 1;
    } else {
      ++place_.Column;
    }
    inStep_ = false;
  }
  // The byte at sourceOffset in the source's file (carriage returns, which the text rules drop,
  // counted) became `written` bytes of the command file; beyond the first, the files part.
  void Written(std::uint64_t written, std::uint64_t sourceOffset) {
    if (!inStep_ || sourceOffset != nextSource_) map_.Add(offset_, place_, sourceOffset);
    offset_ += written;
    ++place_.Column;
    nextSource_ = sourceOffset + 1;
    inStep_ = written == 1;
  }
  // count bytes in a row from sourceOffset on one line, each of which became one byte: the map
  // is told of the first alone, since the rest follow it in step.
  void WrittenInStep(std::uint64_t count, std::uint64_t sourceOffset) {
    if (count == 0) return;
    Written(1, sourceOffset);
    offset_ += count - 1;
    place_.Column += count - 1;
    nextSource_ = sourceOffset + count;
  }

 private:
  SourceMap& map_;
  SourcePlace place_;
  std::uint64_t offset_ = 0;
  std::uint64_t nextSource_ = 0;  // where the next byte in step would stand in the source
  bool inStep_ = false;
};
