#pragma once

#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <fstream>

namespace playtest {

/// Of the whole process, to a tenth. Heap pages that are free but still mapped (the software rasteriser's
/// threads free large scratch blocks after every frame) are handed back first, so that what is left is what
/// the game and the driver still hold.
inline double ResidentMegabytes() {
  malloc_trim(0);
  long totalPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return std::round(static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20) * 10) / 10;
}

}  // namespace playtest
