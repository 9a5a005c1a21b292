#pragma once

#include <limits>

#include "combat/effects/EffectGenerateInfo.h"
#include "combat/weapons/BaseBullet.h"

namespace engine {
class AudioClip;
class RigidBody;
}  // namespace engine

namespace game {

class BaseUnit;
class IAffectedByBullet;

/// A shot that gets one push and then flies under physics. It damages what it touches, or explodes and
/// damages everything near. A shooter takes it from the pool, calls `Initialize` and `Fire`, and may then
/// change it until the next frame pushes it. A flight ends once, whatever ends it.
class Bullet : public BaseBullet, public IDamagable {
 public:
  static constexpr float DOT_PRODUCT_TO_DESTROY = 0.9f;

  /// When it is back in the pool. Subscriptions to both events outlast the flight.
  Event<Bullet&> OnDestroy;
  /// After a solid hit that did not explode, and after each contact while flying through. The target is
  /// null for something that takes no damage.
  Event<Bullet&, IAffectedByBullet*, Collider&> OnHit;

  void Initialize(BaseUnit* shooter, bool critical, bool needsHaptic);
  /// `direction` has length 1. The range is measured from the character, who may be null.
  void Fire(Vec3 direction, float damage, BaseUnit* character, float range);
  /// Ends the flight where it is; an explosive one goes off.
  void Kill();
  /// Stops it, and returns it to the pool after `delay` seconds.
  void DestroyBullet(float delay);
  void Explode(Vec3 contactPoint);
  /// For this flight only.
  void AddObjectForIgnore(Collider& ignoredCollider);

  float BulletForwardSpeed() const override { return force * Time::StepLength(); }
  float Damage() const override { return hitDamage; }
  void SetDamage(float damage) { hitDamage = damage; }
  bool IsCritical() const override { return isCritical; }
  float BulletRange() const { return bulletRange; }
  BaseUnit* Shooter() const { return shooter.Get(); }
  void SetOwner(BaseUnit* newOwner);
  /// Without one it has no range, and flies until it hits. `Initialize` does not reset this.
  bool IsWithOwner() const { return isWithOwner; }
  void SetIsWithOwner(bool withOwner) { isWithOwner = withOwner; }
  bool CanFlyThrough() const { return canFlyThrough; }
  void SetCanFlyThrough(bool fliesThrough);
  /// The impact effect of this flight.
  Ref<EffectHandler> HitEffectPrefab() const { return flightHitEffect; }
  void SetHitEffectPrefab(Ref<EffectHandler> prefab) { flightHitEffect = prefab; }

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;
  void EachFrame() override;
  void WhenContactBegan(const Contact& contact) override;
  void WhenTriggerEntered(Collider& other) override;

 private:
  enum class Flight { Flying, Spent, Returning };

  bool HasLeftItsCourse() const;
  void ExplosionDamage(Vec3 contactPoint);
  Vec3 EffectPosition(Vec3 position) const;
  float SecondsToReturn() const { return bulletDestroyDelay + (shouldExplode ? explodeDelay : 0); }
  void ReturnToPool();

  Ref<RigidBody> rigidbody;
  Ref<Collider> mainCollider;
  /// Its speed is this times the physics step.
  float force = 0;
  Ref<EffectHandler> hitEffectPrefab;
  float bulletDestroyDelay = 0;
  bool shouldExplode = false;
  Ref<EffectHandler> trailEffect;
  /// An explosive one goes off when it is knocked from its heading.
  bool shouldCheckForDeviation = false;
  float explosionRadius = 0;
  float explosionForce = 0;
  LayerMask explosionLayerMask;
  float explodeDelay = 0;
  Ref<SceneObject> preExplodeEffect;
  EffectGenerateInfo explodeEffectGenerateInfo;
  bool isCustomExplodeEffectYPosition = false;
  float customExplodeEffectYPosition = 0;
  /// The share of the damage, by distance over radius.
  Curve damageCurve{std::vector<Curve::Key>{{.value = 1}}};
  bool shouldShakeCamera = false;
  float shakeTime = 0.1f;
  float shakeAmplitude = 1.5f;
  Ref<AudioClip> audioClip;

  Flight flight = Flight::Flying;
  float hitDamage = 0;
  float bulletRange = std::numeric_limits<float>::max();
  Ref<BaseUnit> owner;
  Ref<BaseUnit> shooter;
  Ref<EffectHandler> flightHitEffect;
  Vec3 startForwardDirection;
  /// The direction of the push.
  Vec3 forceRotation;
  std::vector<Ref<Collider>> disableCollisionColliders;
  bool isCritical = false;
  bool isNeedAddForce = false;
  bool canFlyThrough = false;
  bool isNeedHaptic = false;
  bool isWithOwner = true;

  STEELHOLD_FIELDS(Bullet, BaseBullet, rigidbody, mainCollider, force, hitEffectPrefab, bulletDestroyDelay,
                   shouldExplode, trailEffect, shouldCheckForDeviation, explosionRadius, explosionForce,
                   explosionLayerMask, explodeDelay, preExplodeEffect, explodeEffectGenerateInfo,
                   isCustomExplodeEffectYPosition, customExplodeEffectYPosition, damageCurve,
                   shouldShakeCamera, shakeTime, shakeAmplitude, audioClip)
};

}  // namespace game
