#pragma once

#include <malloc.h>

#include <cstddef>

namespace engine {

/// Of the allocator's heap and its separately mapped blocks, what is handed out and not yet freed. The
/// address checker's own allocator keeps no such count.
inline std::size_t HeapBytesInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

}  // namespace engine
