/*
 * Keeps a tower gun's sector the same in its targeting, its own angle test and its drawing on the
 * ground. Angle and radius changes go to both playerActivator and attackArea, so they should be
 * made through these methods.
 */
#include "battlefield/towers/AngledPlayer.h"

#include "battlefield/towers/AttackArea.h"
#include "combat/targeting/PlayerActivator.h"
#include "engine/audio/AudioClip.h"
#include "foundation/audio/SoundManager.h"

namespace game {

STEELHOLD_REGISTER(AngledPlayer)

void AngledPlayer::Validate(Validator& validator) const {
  BasePlayer::Validate(validator);
  validator.Require(attackArea && rotationTransform, "a tower needs an attack area and a part that turns");
}

void AngledPlayer::WhenCreated() {
  BasePlayer::WhenCreated();
  if (shotSound) OnShoot.Subscribe(this, [this] { SoundManager::Instance().Play(*shotSound); });
}

void AngledPlayer::Initialize() {
  BasePlayer::Initialize();
  forwardDirection = Object().Forward();
  // AttackArea wants the radius at scale 1 and multiplies by the scale itself: a radius of 12 at
  // scale 1.5 is passed as 8.
  attackArea->SetReach(playerActivator->Radius() / radiusScale);
  ChangeAngle(deactivateGunAngle, true);
}

void AngledPlayer::ChangeAngle(float newDeactivateAngle, bool isImmediate) {
  attackArea->ChangeAngle(newDeactivateAngle, isImmediate);
  deactivateGunAngle = newDeactivateAngle;
  playerActivator->SetDeactivateAngle(newDeactivateAngle);
}

void AngledPlayer::ChangeRadiusScale(float newRadiusScale) {
  playerActivator->SetNewRadiusScale(newRadiusScale);
  radiusScale = newRadiusScale;
  attackArea->ChangeRadiusScale(newRadiusScale);
}

// Measures to either side, so 90 covers the whole front half.
bool AngledPlayer::IsInSector(Vec3 direction) const {
  return Angle(forwardDirection, direction) <= deactivateGunAngle;
}

}  // namespace game
