#pragma once

#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace playtest {

inline double ToMegabytes(double bytes) { return std::round(bytes / (1 << 20) * 10) / 10; }

/// Of the whole process, to a tenth. Heap pages that are free but still mapped (the software rasteriser's
/// threads free large scratch blocks after every frame) are handed back first, so that what is left is what
/// the game and the driver still hold.
inline double ResidentMegabytes() {
  malloc_trim(0);
  long totalPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return ToMegabytes(static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)));
}

/// A line of the system's count of this process's memory, such as "VmRSS:", in kilobytes; -1 where it has
/// none.
inline long StatusKilobytes(std::string_view line) {
  std::ifstream status("/proc/self/status");
  long kilobytes = -1;
  for (std::string word; status >> word;) {
    if (word == line) status >> kilobytes;
  }
  return kilobytes;
}

/// The most that the whole process has held at once since the last call, to a tenth, as the system counted it
/// and with nothing handed back first: what a player's machine had to find. Throws where the system keeps no
/// such count.
inline double PeakResidentMegabytes() {
  const long kilobytes = StatusKilobytes("VmHWM:");
  if (kilobytes < 0) throw std::runtime_error("the system does not count the most memory a process held");
  // Starts the count again from what is held now.
  std::ofstream("/proc/self/clear_refs") << "5";
  return ToMegabytes(static_cast<double>(kilobytes) * 1024);
}

}  // namespace playtest
