/*
 * Adds a spinning propeller and a pitching gun to a squad follower. The propeller turns by frame
 * time while the drone lives.
 */
#include "combat/squad/DroneFollowUnit.h"

#include "combat/units/Gun.h"
#include "combat/weapons/BaseBulletController.h"

namespace game {

STEELHOLD_REGISTER(DroneFollowUnit)

void DroneFollowUnit::Validate(Validator& validator) const {
  FollowerPlayer::Validate(validator);
  validator.Require(weapon && bulletController, "a drone needs a gun and a bullet controller");
}

void DroneFollowUnit::EachFrame() {
  FollowerPlayer::EachFrame();
  if (isAlive) dronePropeller.AddYAngle(propellerRotationSpeed * Time::Delta());
}

void DroneFollowUnit::SetBodyRotation(Vec3 direction, bool isInstance) {
  FollowerPlayer::SetBodyRotation(direction, isInstance);
  // The base has turned the body by now; the gun is pitched only in a fight with a target.
  if (!isInFight || !enemy) return;
  PitchTowards(weapon->Object(), bulletController->Object().Position(), GetCenterPositionForUnit(*enemy));
}

}  // namespace game
