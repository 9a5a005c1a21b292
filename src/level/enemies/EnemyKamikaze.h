#pragma once

#include "combat/weapons/BaseBullet.h"
#include "level/enemies/Enemy.h"

namespace game {

/// Leaves its path to run at the first unit that it sees, and blows itself up within `minDistanceToStop` of
/// that unit's edge. It blows up just the same when it is shot.
class EnemyKamikaze : public Enemy, public IDamagable {
 public:
  void Kill() override;

  float Damage() const override { return Enemy::Damage(); }
  bool IsCritical() const override { return false; }

 protected:
  void Validate(Validator& validator) const override;
  void EachPhysicsStep() override;
  void CheckFinishPoint() override;

 private:
  /// Null outside a fight.
  BaseUnit* Victim();
  void Detonate();

  Ref<EffectHandler> blastEffect;
  float explosionRadius = 0;
  float explosionForce = 0;
  LayerMask explosionLayerMask;
  /// Upwards, on its own ragdoll.
  float bodyForce = 0;
  bool shouldShakeCamera = true;
  float shakeTime = 0.1f;
  float shakeAmplitude = 1.5f;

  STEELHOLD_FIELDS(EnemyKamikaze, Enemy, blastEffect, explosionRadius, explosionForce, explosionLayerMask,
                   bodyForce, shouldShakeCamera, shakeTime, shakeAmplitude)
};

}  // namespace game
