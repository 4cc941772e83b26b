#include "SourceNormalizer.h"

#include <sys/stat.h>

#include <array>
#include <memory>
#include <vector>

#include "Exception.h"
#include "TextReader.h"
#include "Wrap.h"

namespace {

// What each source byte becomes in the command file.
enum class ByteAction : unsigned char { Copy, Drop, Blank, CloseParen, Brace };

constexpr std::array<ByteAction, 256> MakeActions() {
  std::array<ByteAction, 256> actions{};
  actions[' '] = actions['\t'] = actions['\n'] = ByteAction::Drop;
  actions['('] = actions[','] = ByteAction::Blank;
  actions[')'] = ByteAction::CloseParen;
  actions['{'] = actions['}'] = ByteAction::Brace;
  return actions;
}
constexpr auto kActions = MakeActions();

template <typename NextByte, typename Mapping>
std::int32_t Normalize(NextByte next, TOutputFile& out, Mapping& map) {
  std::int32_t commandCount = 0;
  for (int c = next(); c != TTextReader::kEnd; c = next()) {
    const auto byte = static_cast<unsigned char>(c);
    switch (kActions[byte]) {
      case ByteAction::Copy:
        out.Put(byte);
        map.Written(1);
        break;
      case ByteAction::Drop:
        map.Dropped(byte);
        break;
      case ByteAction::Blank:
        out.Put(' ');
        map.Written(1);
        break;
      case ByteAction::CloseParen:
        commandCount = WrapAdd(commandCount, 1);
        out.Put('\r');
        out.Put('\n');
        map.Written(2);
        break;
      case ByteAction::Brace:
        out.Put(byte);
        out.Put('\r');
        out.Put('\n');
        map.Written(3);
        break;
    }
  }
  return commandCount;
}

// With a map to fill, the loop keeps it; without one it is the plain loop.
template <typename NextByte>
std::int32_t Normalize(NextByte next, TOutputFile& out, SourceMap* map) {
  if (map) {
    SourceMapBuilder builder(*map);
    return Normalize(next, out, builder);
  }
  NoSourceMap none;
  return Normalize(next, out, none);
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
    // Creating the command file would empty the source: take it into memory first.
    std::vector<unsigned char> program;
    for (int c = source->Get(); c != TTextReader::kEnd; c = source->Get()) {
      if (program.size() == limit_.Bytes) throw ESizeLimitPassed(limit_.Message);
      program.push_back(static_cast<unsigned char>(c));
    }
    source.reset();
    TOutputFile out(commandFileName, write_, limit_);
    std::size_t at = 0;
    const auto count = Normalize(
        [&] { return at < program.size() ? int{program[at++]} : TTextReader::kEnd; }, out, map);
    out.Close();
    return count;
  }

  TOutputFile out(commandFileName, write_, limit_);
  const auto count = Normalize([&] { return source->Get(); }, out, map);
  source.reset();
  out.Close();
  return count;
}
