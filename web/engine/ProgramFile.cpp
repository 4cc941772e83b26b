#include "ProgramFile.h"

#include <emscripten.h>

#include <cstdio>

#include "Exception.h"

// Emscripten's memory file system grows a file past 1 MB by an eighth at a time, copying all of
// it each time: the command file of a multi-megabyte program, written piece by piece, would be
// copied some twenty times over. Doubling copies it about once.
EM_JS(void, grow_memory_files_by_doubling, (), {
  var expand = MEMFS.expandFileStorage;
  MEMFS.expandFileStorage = function(node, wanted) {
    var capacity = node.contents ? node.contents.length : 0;
    if (wanted > capacity) expand(node, Math.max(wanted, capacity * 2));
  };
});

namespace {

// Set as the engine starts, ahead of any file.
struct MemoryFilesGrowByDoubling {
  MemoryFilesGrowByDoubling() { grow_memory_files_by_doubling(); }
} memoryFilesGrowByDoubling;

}  // namespace

void WriteProgramFile(const std::string& path, const std::uint8_t* bytes, std::size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) throw EFCreateError(path);
  const bool written = std::fwrite(bytes, 1, size, file) == size;
  if (std::fclose(file) != 0 || !written) throw EWriteError();
}

TurtleRunFiles PageRunFiles(const std::string& source, const std::string& commandFile) {
  constexpr std::uint64_t kCommandFileCap = 256u << 20;
  return {source,
          commandFile,
          DefaultWriteFunction(),
          {kCommandFileCap, "the program is too long for the page"}};
}
