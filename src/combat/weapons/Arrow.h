#pragma once

#include "combat/weapons/BaseBullet.h"

namespace engine {
class RigidBody;
}

namespace game {

class BaseCharacter;
class BaseUnit;
class EffectHandler;

/// Follows an arc that is fixed at the shot and comes down at the target's feet. It damages the first unit
/// that it touches, or else sticks where it lands and sinks out of sight.
class Arrow : public BaseBullet, public IDamagable {
 public:
  static constexpr float MOVE_POINT_ACCURACY = 0.4f;

  void Initialize(bool critical);
  /// `controlPointYOffset` is the height of the arc's control point as a share of the distance.
  void Fire(const BaseUnit& targetUnit, float damage, float controlPointYOffset, BaseCharacter& shooter);

  float BulletForwardSpeed() const override { return speed; }
  float Damage() const override { return hitDamage; }
  void SetDamage(float damage) { hitDamage = damage; }
  bool IsCritical() const override { return isCritical; }

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;
  void EachPhysicsStep() override;
  void EachFrame() override;
  void WhenContactBegan(const Contact& contact) override;

 private:
  void StartHide();

  Ref<RigidBody> mainRigidbody;
  Ref<Collider> mainCollider;
  float speed = 0;
  bool shouldStayInGround = true;
  /// Real seconds before it sinks.
  float hideDelay = 3;
  float fallTime = 3;
  Ref<EffectHandler> hitEffectPrefab;
  Ref<EffectHandler> trailEffect;

  Ref<BaseCharacter> owner;
  float hitDamage = 0;
  bool isCritical = false;
  bool canCollide = true;
  bool canFly = false;
  std::size_t nextPointIndex = 0;
  std::vector<Vec3> controlPoints;
  Tween hideDelayTween, hideModelTween;

  STEELHOLD_FIELDS(Arrow, BaseBullet, mainRigidbody, mainCollider, speed, shouldStayInGround, hideDelay,
                   fallTime, hitEffectPrefab, trailEffect)
};

}  // namespace game
