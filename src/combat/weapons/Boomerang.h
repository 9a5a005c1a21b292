#pragma once

#include "combat/weapons/BaseBullet.h"
#include "foundation/math/MinMax.h"

namespace engine {
class RigidBody;
}

namespace game {

class BaseCharacter;
class BaseUnit;
class EffectHandler;

/// Flies out along the aim line, slows, and comes back to its thrower, damaging what it passes on both
/// ways. A wall turns it back early.
class Boomerang : public BaseBullet, public IDamagable {
 public:
  enum class FlyState { None, FlyAway, Return };

  /// When it has been caught and is back in the pool.
  Event<> OnFlownBack;

  /// Without a `catcher` it does not steer back.
  void Initialize(bool critical, Ref<Collider> catcher);
  void Fire(const BaseUnit& targetUnit, float damage, BaseCharacter& thrower);

  float BulletForwardSpeed() const override { return startSpeed; }
  float Damage() const override { return hitDamage; }
  void SetDamage(float damage) { hitDamage = damage; }
  bool IsCritical() const override { return isCritical; }

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;
  void EachFrame() override;
  void WhenTriggerEntered(Collider& other) override;

 private:
  void FlyAway();
  void FlyBack();
  void OnFlyEnd();

  Ref<RigidBody> mainRigidbody;
  Ref<Collider> mainCollider;
  float startSpeed = 0;
  float acceleration = 0;
  /// Seconds of the way out.
  float flyTime = 0;
  /// The least speed on the way out, and the most on the way back.
  MinMaxValue minMaxSpeed;
  /// Degrees a frame.
  float rotateSpeed = 0;
  Ref<EffectHandler> hitEffectPrefab;
  Ref<EffectHandler> trailEffect;
  LayerMask ignoreLayerMask;
  int maxHitsToUnit = 2;

  Ref<BaseCharacter> owner;
  Ref<Collider> catchTrigger;
  FlyState flyState = FlyState::None;
  float hitDamage = 0;
  float flyTimer = 0;
  float currentSpeed = 0;
  bool isCritical = false;
  OrderedMap<Id, int> hitedUnits;

  STEELHOLD_FIELDS(Boomerang, BaseBullet, mainRigidbody, mainCollider, startSpeed, acceleration, flyTime,
                   minMaxSpeed, rotateSpeed, hitEffectPrefab, trailEffect, ignoreLayerMask, maxHitsToUnit)
};

}  // namespace game
