#pragma once

#include "foundation/Prelude.h"

namespace game {

/// The part of a character that swaps it for loose pieces when it dies.
class IBreakableUnit {
 public:
  virtual ~IBreakableUnit() = default;

  virtual void Break(int upgradeLevel, Vec3 forceDirection) = 0;
  /// Clears the pieces away.
  virtual void Hide() = 0;
};

}  // namespace game
