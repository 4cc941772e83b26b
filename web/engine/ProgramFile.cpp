#include "ProgramFile.h"

#include <cstdio>

#include "Exception.h"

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
