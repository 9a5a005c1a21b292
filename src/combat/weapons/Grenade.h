#pragma once

#include "combat/effects/EffectGenerateInfo.h"
#include "combat/weapons/BaseBullet.h"
#include "foundation/math/MinMax.h"

namespace engine {
class RigidBody;
}

namespace game {

class BaseCharacter;

/// A projectile that is thrown along an arc to a marked spot, and goes off when it arrives. Its body only
/// makes it tumble: nothing on the way stops it.
class BaseGrenade : public BaseBullet {
 public:
  static constexpr float CONTROL_POINTS_OFFSET_SCALE = 3;
  static constexpr float Y_OFFSET_FOR_GROUND_VFX = 0.1f;

  Event<BaseGrenade&> OnExplode;

  /// `yControlPointsOffset` is the height of the arc's control points as a share of the distance.
  virtual void Throw(BaseCharacter* unit, Vec3 landPoint, const Curve& curve, float yControlPointsOffset,
                     int bezierCurveResolution, float throwDamage, bool critical);
  virtual void Explode() { OnGrenadeExplode(); }
  void OnGrenadeExplode() { OnExplode.Raise(*this); }

  float BulletForwardSpeed() const override { return flySpeed; }
  RigidBody& Rigidbody() const { return *rigidbody; }

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

  /// Ends the trail and the landing marker, and plays the blast.
  EffectHandler* ShowLanding();

  float explosionRadius = 0;
  bool isNeedExplosivePush = false;
  float explosionForce = 0;
  LayerMask explosionLayerMask;

  float damage = 0;
  bool isCritical = false;
  Ref<BaseCharacter> owner;

 private:
  Ref<RigidBody> rigidbody;
  float maxAngularVelocity = 7;
  MinMaxVector3 torqueRandomVector;
  /// Otherwise the flight takes as long as `flySpeed` needs over the ground.
  bool isFlyByTime = true;
  float flyTime = 0;
  float flySpeed = 0;
  EffectGenerateInfo explodeEffectGenerateInfo;
  /// Marks the landing point during the flight.
  EffectGenerateInfo timerEffect;
  EffectGenerateInfo trailEffectGenerateInfo;

  SpawnRef<EffectHandler> trailEffect;
  SpawnRef<EffectHandler> timerEffectHandler;

  STEELHOLD_FIELDS(BaseGrenade, BaseBullet, rigidbody, maxAngularVelocity, torqueRandomVector, isFlyByTime,
                   flyTime, flySpeed, explosionRadius, isNeedExplosivePush, explosionForce,
                   explosionLayerMask, explodeEffectGenerateInfo, timerEffect, trailEffectGenerateInfo)
};

/// One blast, with the same damage at any distance inside its radius.
class Grenade : public BaseGrenade {
 public:
  void Explode() override;

 private:
  static constexpr int MAX_TARGETS = 20;

  STEELHOLD_FIELDS(Grenade, BaseGrenade)
};

}  // namespace game
