// cairo writes its files through a callback: this one collects the bytes in memory, so that
// saving them stays with the program's one careful save routine.
#pragma once

#include <cairo.h>

#include <vector>

inline cairo_status_t AppendToBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* bytes = static_cast<std::vector<unsigned char>*>(closure);
  bytes->insert(bytes->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}
