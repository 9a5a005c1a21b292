#pragma once

#include "engine/core/Global.h"
#include "engine/core/Math.h"

namespace engine {

/// How much drawing may cost, from level 0 upwards. A run starts at the highest.
class Quality {
 public:
  static constexpr int LEVEL_COUNT = 3;

  static int Level() { return LEVEL_COUNT - 1 - *levelsBelowHighest; }
  /// Clamped. It shows from the next frame that is drawn.
  static void SetLevel(int level) {
    *levelsBelowHighest = LEVEL_COUNT - 1 - Clamp(level, 0, LEVEL_COUNT - 1);
  }
  /// In texels along each side.
  static int ShadowMapSize() { return 512 << Level(); }

 private:
  static inline Global<int> levelsBelowHighest;
};

}  // namespace engine
