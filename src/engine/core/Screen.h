#pragma once

#include "engine/core/Math.h"

namespace engine {

/// The part of the window that the game is drawn in, in pixels, y up. The host keeps it current.
class Screen {
 public:
  static int Width();
  static int Height();
  static Vec2 Size();
  /// What no notch or rounded corner hides.
  static Rect SafeArea();

  /// Also makes the whole screen safe.
  static void Resize(int width, int height);
  static void SetSafeArea(Rect area);
};

}  // namespace engine
