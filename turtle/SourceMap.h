// Where each byte of a command file came from in its source, as a line and a column (both from
// 1, the column counted in bytes). Kept as the places where the two files stop running in step
// (bytes dropped, a ")" or a brace followed by a line break) or a source line starts, so it
// grows with the source's commands, not with its bytes.
#pragma once

#include <cstdint>
#include <vector>

struct SourcePlace {
  std::uint64_t Line = 1;
  std::uint64_t Column = 1;
  bool operator==(const SourcePlace&) const = default;
};

class SourceMap {
 public:
  void Clear() { entries_.clear(); }
  // From commandOffset on, command-file bytes follow the source from place, one to one.
  void Add(std::uint64_t commandOffset, SourcePlace place) {
    entries_.push_back({commandOffset, Narrow(place.Line), Narrow(place.Column)});
  }
  SourcePlace At(std::uint64_t commandOffset) const;

 private:
  static std::uint32_t Narrow(std::uint64_t value) {
    return value > UINT32_MAX ? UINT32_MAX : static_cast<std::uint32_t>(value);
  }

  // 16 bytes an entry: lines and columns beyond 4 billion, which only a source of that many
  // bytes could reach, are kept as 4294967295.
  struct Entry {
    std::uint64_t CommandOffset;
    std::uint32_t Line;
    std::uint32_t Column;
  };
  std::vector<Entry> entries_;  // in order of CommandOffset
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
  // The byte became `written` bytes of the command file; beyond the first, the files part.
  void Written(std::uint64_t written) {
    if (!inStep_) map_.Add(offset_, place_);
    offset_ += written;
    ++place_.Column;
    inStep_ = written == 1;
  }

 private:
  SourceMap& map_;
  SourcePlace place_;
  std::uint64_t offset_ = 0;
  bool inStep_ = false;
};
