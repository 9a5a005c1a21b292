#pragma once

#include "combat/units/DronePropeller.h"
#include "level/enemies/Enemy.h"

namespace game {

/// An enemy that hovers, and spins its propellers while it lives.
class EnemyDrone : public Enemy {
 protected:
  void EachFrame() override;

 private:
  /// Degrees a second.
  float propellerRotationSpeed = 0;
  DronePropeller dronePropeller;

  STEELHOLD_FIELDS(EnemyDrone, Enemy, propellerRotationSpeed, dronePropeller)
};

}  // namespace game
