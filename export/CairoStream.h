// cairo writes its files through a callback: this one collects the bytes in memory, so that
// saving them stays with the program's one careful save routine.
#pragma once

#include <cairo.h>

#include <new>
#include <vector>

inline cairo_status_t AppendToBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* bytes = static_cast<std::vector<unsigned char>*>(closure);
  // cairo is C: running out of memory is reported to it, not thrown through it.
  try {
    bytes->insert(bytes->end(), data, data + length);
  } catch (const std::bad_alloc&) {
    return CAIRO_STATUS_NO_MEMORY;
  }
  return CAIRO_STATUS_SUCCESS;
}
