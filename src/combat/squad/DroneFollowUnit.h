#pragma once

#include "combat/squad/FollowerPlayer.h"
#include "combat/units/DronePropeller.h"

namespace game {

/// The flying member of the squad, which tilts its gun down at its target.
class DroneFollowUnit : public FollowerPlayer {
 public:
  void SetBodyRotation(Vec3 direction, bool isInstance) override;

 protected:
  void Validate(Validator& validator) const override;
  void EachFrame() override;

 private:
  /// Degrees per second.
  float propellerRotationSpeed = 0;
  DronePropeller dronePropeller;

  STEELHOLD_FIELDS(DroneFollowUnit, FollowerPlayer, propellerRotationSpeed, dronePropeller)
};

}  // namespace game
