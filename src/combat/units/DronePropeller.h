#pragma once

#include <vector>

#include "foundation/Prelude.h"

namespace game {

/// The rotors of a drone, which their owner spins each frame. They stay level however the drone tilts.
struct DronePropeller {
  void AddYAngle(float addedAngle);

  std::vector<Ref<SceneObject>> propellers;

 private:
  /// In the world; read once and then counted on.
  std::vector<Vec3> eulerAngles;

  STEELHOLD_RECORD(DronePropeller, propellers)
};

}  // namespace game
