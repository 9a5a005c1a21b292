#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Scenery that gives way to a vehicle. It is looked for on the object that was touched and above it.
class IBreakableByVehicle {
 public:
  virtual ~IBreakableByVehicle() = default;

  /// `isEnemy` tells whose vehicle it is.
  virtual void Break(bool isEnemy, SceneObject& vehicleTransform) = 0;
};

}  // namespace game
