#include "SourceNormalizer.h"

#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <vector>

#include "Exception.h"
#include "NormalizeBlocks.h"
#include "TextReader.h"

namespace {

// Byte by byte through the text rules, telling the map what became of each byte: the same
// replacements as the block loop, from its table.
std::int32_t NormalizeMapped(TTextReader& source, TOutputFile& out, SourceMapBuilder& map) {
  std::uint32_t commandCount = 0;
  for (int c = source.Peek(); c != TTextReader::kEnd; c = source.Peek()) {
    const std::uint64_t sourceOffset = source.Offset();
    source.Skip();
    const auto byte = static_cast<unsigned char>(c);
    const normalize_blocks::Replacement& replacement = normalize_blocks::kReplacements[byte];
    if (replacement.Length == 0) {
      map.Dropped(byte);
      continue;
    }
    for (int i = 0; i < replacement.Length; ++i) out.Put(replacement.Bytes[i]);
    map.Written(replacement.Length, sourceOffset);
    commandCount += replacement.ClosesCommand;
  }
  return static_cast<std::int32_t>(commandCount);
}

// Without a map, the plain loop a block at a time; with one, byte by byte through the text
// rules, telling the map what became of each byte.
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
  auto source = std::make_unique<TTextReader>(sourceName);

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
