// Arbitrary text in the move-limit field: the conversion either refuses it or gives a value
// whose plain decimal form converts back to the same value.
#include <cstdint>
#include <string>
#include <string_view>

#include "IntegerText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto value = TextToInt32(std::string_view(reinterpret_cast<const char*>(data), size));
  if (value && TextToInt32(std::to_string(*value)) != value) __builtin_trap();
  return 0;
}
