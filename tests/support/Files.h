#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace engine {

/// Empty when there is no such file.
inline std::string ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator(stream), {}};
}

}  // namespace engine
