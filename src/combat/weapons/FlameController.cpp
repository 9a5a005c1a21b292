/*
 * Keeps a flame burning for a while after a shot. Fire only resets the clocks and raises the flag,
 * and UpdateObject then deals the hits until maxActiveTime is exceeded or the fight ends.
 */
#include "combat/weapons/FlameController.h"

#include "combat/units/Gun.h"
#include "combat/weapons/PoisonFlame.h"
#include "engine/physics/Physics.h"
#include "foundation/audio/SoundManager.h"

namespace game {

STEELHOLD_REGISTER(FlameController)

bool FlameController::Fire(BaseUnit*, Vec3, float, BaseCharacter&, float, bool) {
  currentActiveTime = 0;
  // Starts at the full interval, so the first update can scorch without waiting.
  currentDelayForDamage = delayForDamage;
  isInAttack = true;
  SoundManager::Instance().Play("shots/flame");
  return true;
}

void FlameController::UpdateObject(float deltaTime) {
  if (!isInAttack) return TryStopAttackEffect();
  currentActiveTime += deltaTime;
  if (currentActiveTime > maxActiveTime) return StopAttack();
  currentDelayForDamage += deltaTime;
  if (currentDelayForDamage < delayForDamage) return;
  // The overshoot is dropped: with a delay of 0.5 and frames of 0.2, later hits come every 0.6
  // seconds.
  currentDelayForDamage = 0;
  Scorch();
}

void FlameController::Scorch() {
  std::array<Collider*, Burns::MAX_TARGETS> overlapColliders;
  // The query is given half of flameSize, which holds the full size.
  const auto inFlame = Physics::OverlapBox(Object().ToWorldPoint(flameOffset), flameSize / 2.0f,
                                           Object().Rotation(), flameMask, overlapColliders);
  Burns::Instance().Scorch(
      inFlame, {connectedCharacter, 0, poisonsCount, timeBetweenPoisonFlame, poisonEffectGenerationInfo});
}

void FlameController::StopAttack() {
  isInAttack = false;
  TryStopAttackEffect();
}

void FlameController::TryStopAttackEffect() {
  if (connectedGun) connectedGun->TryStopEffect();
}

void FlameController::BaseUnit_OnIsInFight(bool isInFight) {
  if (!isInFight && isInAttack) StopAttack();
}

}  // namespace game
