/*
 * Sends an enemy after the closest unit during a fight and blows it up once it is near. Victim
 * decides both how it moves and whether the distance is checked in a physics step. Kill sets off
 * the blast, so being shot down through it causes one too.
 */
#include "level/enemies/EnemyKamikaze.h"

#include "combat/camera/CameraController.h"
#include "combat/effects/EffectHandler.h"
#include "combat/units/ObjectRagdoll.h"
#include "combat/units/UnitDataBehaviour.h"
#include "combat/weapons/Blast.h"
#include "foundation/haptics/HapticsManager.h"

namespace game {

STEELHOLD_REGISTER(EnemyKamikaze)

void EnemyKamikaze::Validate(Validator& validator) const {
  Enemy::Validate(validator);
  validator.Require(explosionRadius > minDistanceToStop,
                    "the blast must reach further than minDistanceToStop");
}

BaseUnit* EnemyKamikaze::Victim() {
  // Null while disabled, dead or out of the fight, which leaves movement to the base class.
  return isEnemyEnabled && isAlive && IsInFight() ? ClosestUnit() : nullptr;
}

void EnemyKamikaze::CheckFinishPoint() { Victim() ? CheckMovement() : Enemy::CheckFinishPoint(); }

void EnemyKamikaze::EachPhysicsStep() {
  Enemy::EachPhysicsStep();
  const BaseUnit* victim = Victim();
  if (!victim) return;
  // A large unit sets it off from further away: size 2 with a minDistanceToStop of 1 means
  // anything under 3.
  const float size = victim->UnitDataBehaviour() ? victim->UnitDataBehaviour()->UnitSize() : 0;
  if (Distance(Position(), victim->Position()) < size + minDistanceToStop) Kill();
}

void EnemyKamikaze::Kill() {
  // Its own blast, or one that this sets off, must not kill it a second time.
  DisableShoot();
  Detonate();
  Enemy::Kill();
  if (ragdoll) ragdoll->AddForce(UP * bodyForce);
}

void EnemyKamikaze::Detonate() {
  HapticsManager::Haptic(HapticKind::LightImpact);
  const Blast blast{Position(), explosionRadius, explosionForce, explosionLayerMask};
  // A single key makes the curve constant, so the damage doesn't fall off towards the edge.
  const Curve atAnyDistance(std::vector<Curve::Key>{{.value = 1}});
  blast.Deal(Damage(), atAnyDistance, this, IsCritical());
  EffectHandler::PlayFromPool(blastEffect, {Position(), Object().Rotation()});
  if (shouldShakeCamera) CameraController::TryShake(shakeTime, shakeAmplitude);
}

}  // namespace game
