#include "SourceNormalizer.h"

#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <vector>

#include "Exception.h"
#include "NormalizeBlocks.h"
#include "TextReader.h"

namespace {

// The block loop of NormalizeBlocks, telling the map what became of each byte. Most bytes become
// one byte each, in step with the source; the loop notes where the others stand, without a
// branch, and the map is told of those afterwards, the bytes in step between them a run at a
// time. A carriage return, which the text rules drop, is passed over without a word to the map:
// it counts in no column, and the map sees the gap it leaves in the source's offsets.
std::int32_t NormalizeMapped(TTextReader& source, TOutputFile& out, SourceMapBuilder& map) {
  using namespace normalize_blocks;
  static_assert(kBlock <= 65536, "a block's places are kept in 16 bits");
  std::uint32_t commandCount = 0;
  std::uint16_t outOfStep[kBlock];  // where the bytes that become other than one byte stand
  for (;;) {
    const std::span<const unsigned char> block = source.Block();
    if (block.empty()) break;
    const std::uint64_t blockOffset = source.Offset();
    const auto [take, endsInput] = PartToNormalize(block);
    unsigned char* const start = out.Reserve(3 * take + 1);
    unsigned char* written = start;
    std::size_t count = 0;
    for (std::size_t i = 0; i < take; ++i) {
      const Replacement& replacement = kReplacements[block[i]];
      std::memcpy(written, replacement.Bytes, 4);
      written += replacement.Length;
      commandCount += replacement.ClosesCommand;
      outOfStep[count] = static_cast<std::uint16_t>(i);
      count += replacement.Length != 1;
    }
    std::size_t inStepFrom = 0;  // where the bytes not yet told to the map begin
    for (std::size_t k = 0; k < count; ++k) {
      const std::size_t i = outOfStep[k];
      map.WrittenInStep(i - inStepFrom, blockOffset + inStepFrom);
      inStepFrom = i + 1;
      const unsigned char byte = block[i];
      if (byte == '\r') continue;
      const unsigned char length = kReplacements[byte].Length;
      if (length == 0) {
        map.Dropped(byte);
      } else {
        map.Written(length, blockOffset + i);
      }
    }
    map.WrittenInStep(take - inStepFrom, blockOffset + inStepFrom);
    out.Commit(static_cast<std::size_t>(written - start));
    source.Consume(take);
    if (endsInput) break;
  }
  return static_cast<std::int32_t>(commandCount);
}

// A block at a time; with a map, telling it what became of each byte.
std::int32_t Normalize(TTextReader& source, TOutputFile& out, SourceMap* map) {
  if (!map) return NormalizeBlocks(source, out);
  SourceMapBuilder builder(*map);
  return NormalizeMapped(source, out, builder);
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat first {
  }, second{};
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace

std::int32_t SourceNormalizer::Run(const std::string& sourceName,
                                   const std::string& commandFileName, SourceMap* map) {
  auto source = std::make_unique<TTextReader>(sourceName, sourceWait_);
  if (struct stat status{}; map && ::stat(sourceName.c_str(), &status) == 0) {
    map->Reserve(static_cast<std::uint64_t>(status.st_size));
  }

  if (SameFile(sourceName, commandFileName)) {
    // Creating the command file would empty the source: take it into memory first, as far as
    // the 0x1A that would end it.
    std::vector<unsigned char> program;
    for (auto block = source->Block(); !block.empty(); block = source->Block()) {
      const void* endMark = std::memchr(block.data(), 0x1A, block.size());
      const std::size_t take =
          endMark
              ? static_cast<std::size_t>(static_cast<const unsigned char*>(endMark) - block.data())
              : block.size();
      if (limit_.Bytes - program.size() < take) throw ESizeLimitPassed(limit_.Message);
      program.insert(program.end(), block.begin(), block.begin() + static_cast<long>(take));
      if (endMark) break;
      source->Consume(take);
    }
    source.reset();
    TTextReader inMemory(program);
    TOutputFile out(commandFileName, write_, limit_);
    const auto count = Normalize(inMemory, out, map);
    out.Close();
    return count;
  }

  TOutputFile out(commandFileName, write_, limit_);
  const auto count = Normalize(*source, out, map);
  source.reset();
  out.Close();
  return count;
}
