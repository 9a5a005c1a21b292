#include "level/enemies/EnemyKamikaze.h"

#include "combat/camera/CameraController.h"
#include "combat/effects/EffectHandler.h"
#include "combat/units/ObjectRagdoll.h"
#include "combat/units/UnitDataBehaviour.h"
#include "engine/physics/Physics.h"
#include "foundation/haptics/HapticsManager.h"

namespace game {
namespace {

constexpr std::size_t MAX_BLAST_TARGETS = 20;

}  // namespace

STEELHOLD_REGISTER(EnemyKamikaze)

void EnemyKamikaze::Validate(Validator& validator) const {
  Enemy::Validate(validator);
  validator.Require(explosionRadius > minDistanceToStop, "the blast must reach further than minDistanceToStop");
}

BaseUnit* EnemyKamikaze::Victim() { return isEnemyEnabled && isAlive && IsInFight() ? ClosestUnit() : nullptr; }

void EnemyKamikaze::CheckFinishPoint() { Victim() ? CheckMovement() : Enemy::CheckFinishPoint(); }

void EnemyKamikaze::EachPhysicsStep() {
  Enemy::EachPhysicsStep();
  const BaseUnit* victim = Victim();
  if (!victim) return;
  const float size = victim->UnitDataBehaviour() ? victim->UnitDataBehaviour()->UnitSize() : 0;
  if (Distance(Position(), victim->Position()) < size + minDistanceToStop) Kill();
}

void EnemyKamikaze::Kill() {
  // Its own blast, or one that this sets off, must not kill it a second time.
  DisableShoot();
  Blast();
  Enemy::Kill();
  if (ragdoll) ragdoll->AddForce(UP * bodyForce);
}

void EnemyKamikaze::Blast() {
  HapticsManager::Haptic(HapticKind::LightImpact);
  std::array<engine::Collider*, MAX_BLAST_TARGETS> hitColliders;
  for (auto* hit : Physics::OverlapSphere(Position(), explosionRadius, explosionLayerMask, hitColliders)) {
    if (auto* target = hit->GetComponent<IAffectedByBullet>()) {
      target->BulletCollided(this, Damage(), IsCritical());
      target->Explode(explosionForce, Position(), explosionRadius);
    }
  }
  EffectHandler::PlayFromPool(blastEffect, {Position(), Object().Rotation()});
  if (shouldShakeCamera && CameraController::IsInstanceExist()) {
    CameraController::Instance().ShakeCurrentCamera(shakeTime, shakeAmplitude);
  }
}

}  // namespace game
