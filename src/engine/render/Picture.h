#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// Pixels in main memory: RGBA bytes with premultiplied alpha, the top row first.
struct Picture {
  /// Reads a PNG, or rasterises an SVG to fit `svgSize` pixels. Throws when it cannot.
  static Picture ReadFile(const std::filesystem::path& file, int svgSize);
  /// On a thread that has read files, before it ends: lets go of what the decoders kept for that thread, such
  /// as the text of its last error.
  static void ForgetThisThread();
  /// Throws when the file cannot be written.
  void WritePng(const std::filesystem::path& file) const;

  /// Counted from the top left corner. Throws outside the picture.
  Color At(int x, int y) const;
  /// Turns it upside down: the device counts rows from the bottom.
  void FlipRows();

  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;
};

}  // namespace engine
