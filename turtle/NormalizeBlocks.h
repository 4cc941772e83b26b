// The normalizer's loop for a plain run, a block at a time: each source byte is replaced by its
// zero to three command-file bytes from a table, without a branch per byte, so the loop runs at
// about the speed of memory. The text rules are applied here: a carriage return gives nothing
// and 0x1A ends the input.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <span>

namespace normalize_blocks {

struct Replacement {
  unsigned char Bytes[4];  // the first Length of them are written
  unsigned char Length;
  unsigned char ClosesCommand;  // 1 for ")", which CommandCount counts
};

constexpr std::array<Replacement, 256> MakeReplacements() {
  std::array<Replacement, 256> table{};
  for (int byte = 0; byte < 256; ++byte) {
    table[byte] = {{static_cast<unsigned char>(byte), 0, 0, 0}, 1, 0};
  }
  for (const int dropped : {' ', '\t', '\n', '\r'}) table[dropped].Length = 0;
  table['('] = table[','] = {{' ', 0, 0, 0}, 1, 0};
  table[')'] = {{'\r', '\n', 0, 0}, 2, 1};
  table['{'] = {{'{', '\r', '\n', 0}, 3, 0};
  table['}'] = {{'}', '\r', '\n', 0}, 3, 0};
  return table;
}
inline constexpr auto kReplacements = MakeReplacements();

// At most this many source bytes at a time: their command-file bytes (three times as many at
// most) then fit a file's buffer many times over, so it is written in full buffers.
constexpr std::size_t kBlock = 4096;

// The part of a block to normalize now: at most kBlock bytes, and none from 0x1A on, which ends
// the input.
struct BlockPart {
  std::size_t Take;
  bool EndsInput;  // 0x1A follows the part
};
inline BlockPart PartToNormalize(std::span<const unsigned char> block) {
  const std::size_t available = block.size() < kBlock ? block.size() : kBlock;
  const void* endMark = std::memchr(block.data(), 0x1A, available);
  if (!endMark) return {available, false};
  return {static_cast<std::size_t>(static_cast<const unsigned char*>(endMark) - block.data()),
          true};
}

// Writes the command-file bytes of the first `take` bytes of block from out on; returns the end
// of what it wrote. Out of line: a WebAssembly engine starts a function in a quickly compiled build
// and puts its optimised one in place only for the function's next call, so the byte loop runs in a
// function called once a block rather than in one called once a run.
[[gnu::noinline]] inline unsigned char* NormalizeBlock(const unsigned char* block, std::size_t take,
                                                       unsigned char* out,
                                                       std::uint32_t& commandCount) {
  for (std::size_t i = 0; i < take; ++i) {
    const Replacement& replacement = kReplacements[block[i]];
    std::memcpy(out, replacement.Bytes, 4);
    out += replacement.Length;
    commandCount += replacement.ClosesCommand;
  }
  return out;
}

}  // namespace normalize_blocks

// Source: Block() gives the unread bytes (empty at the end), Consume(n) takes n of them.
// Sink: Reserve(n) gives room for n bytes, Commit(n) keeps n of them. Returns CommandCount.
template <typename Source, typename Sink>
std::int32_t NormalizeBlocks(Source& source, Sink& sink) {
  using namespace normalize_blocks;
  std::uint32_t commandCount = 0;
  for (;;) {
    const std::span<const unsigned char> block = source.Block();
    if (block.empty()) break;
    const auto [take, endsInput] = PartToNormalize(block);
    // Each byte writes four and keeps Length of them: room for three per byte and one over.
    unsigned char* const start = sink.Reserve(3 * take + 1);
    unsigned char* const end = NormalizeBlock(block.data(), take, start, commandCount);
    sink.Commit(static_cast<std::size_t>(end - start));
    source.Consume(take);
    if (endsInput) break;
  }
  return static_cast<std::int32_t>(commandCount);
}
