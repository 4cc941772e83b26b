// Arbitrary bytes as a command file, read by words, numbers and single characters in an order
// that the bytes themselves choose.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "CommandReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const int fd = ::memfd_create("data.txt", 0);
  if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, data, size, 0) != ssize_t(size)) return 0;
  CommandReader reader("/proc/self/fd/" + std::to_string(fd));
  std::int32_t number = 0;
  for (std::size_t step = 0; step <= size; ++step) {
    switch (size == 0 ? 0 : data[step % size] % 3) {
      case 0:
        if (!reader.ReadWord()) return 0;
        if (std::strlen(reader.CurrentWord()) >= CommandReader::kWordCapacity) __builtin_trap();
        break;
      case 1:
        reader.ReadNumber(number);
        break;
      case 2:
        if (reader.GetChar() == TTextReader::kEnd) return 0;
        break;
    }
  }
  return 0;
}
