#pragma once

#include "combat/weapons/BaseBulletController.h"

namespace game {

class Bullet;
class EffectHandler;

/// Fires a fan of bullets along the given direction, at once or after a delay.
class BulletController : public BaseBulletController {
 public:
  /// For each bullet of a fan, which a listener may still change.
  Event<Bullet&> OnBulletFired;

  bool Fire(BaseUnit* targetUnit, Vec3 direction, float bulletDamage, BaseCharacter& character,
            float bulletRange, bool isCritical) override;
  /// The fan itself, without the delay.
  void Fire(Vec3 direction, float bulletDamage, BaseCharacter& character, float bulletRange, bool isCritical);
  /// One bullet, turned by `angle` degrees from +z towards -x. Null without a template.
  virtual Bullet* FireBullet(Vec3 position, Vec3 direction, BaseCharacter& character, float bulletDamage,
                             bool isCritical, float bulletRange, float angle);
  virtual void BulletFired(Bullet& bullet) { OnBulletFired.Raise(bullet); }

  int BulletsCount() const override { return bulletsCount; }

 protected:
  BaseBullet* AuthoredBullet() const override;

  /// The width of the fan in degrees. A single bullet is turned by all of it.
  float scatterAngle = 0;

 private:
  Ref<Bullet> bulletPrefab;
  float delayForShot = 0;
  bool isNeedHaptic = true;
  int bulletsCount = 1;
  /// Whether a bullet faces the way it flies.
  bool shouldCalculateAngleByForwardAxis = true;

  STEELHOLD_FIELDS(BulletController, BaseBulletController, bulletPrefab, delayForShot, isNeedHaptic,
                   scatterAngle, bulletsCount, shouldCalculateAngleByForwardAxis)
};

/// Also shows a charge that gathers on the weapon between the shots of a fight.
class PlasmaBulletController : public BulletController {
 public:
  bool Fire(BaseUnit* targetUnit, Vec3 direction, float bulletDamage, BaseCharacter& character,
            float bulletRange, bool isCritical) override;

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override { StopCharge(); }
  void BaseUnit_OnIsInFight(bool isInFight) override;

 private:
  void StartCharge();
  void StopCharge();

  /// Real seconds.
  float delayForShowPlasmaEffect = 0;
  Ref<EffectHandler> collectPlasmaEffect;

  bool wasInFight = false;
  Tween playPlasmaEffectTween;

  STEELHOLD_FIELDS(PlasmaBulletController, BulletController, delayForShowPlasmaEffect, collectPlasmaEffect)
};

}  // namespace game
