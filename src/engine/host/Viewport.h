#pragma once

#include <algorithm>

#include "engine/render/gl/Device.h"

namespace engine {

/// The part of a window that the game is drawn in: all of it, unless it is wider than 3:4 and gets side bars.
inline gl::PixelRect ViewportIn(int windowWidth, int windowHeight) {
  const int height = std::max(windowHeight, 1);
  const int width = std::max(std::min(windowWidth, height * 3 / 4), 1);
  return {(windowWidth - width) / 2, 0, width, height};
}

}  // namespace engine
