#pragma once

#include <unistd.h>

#include <cmath>
#include <fstream>

namespace playtest {

/// Of the whole process, to a tenth.
inline double ResidentMegabytes() {
  long totalPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return std::round(static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20) * 10) / 10;
}

}  // namespace playtest
