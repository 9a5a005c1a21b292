#pragma once

#include "combat/weapons/BulletController.h"

namespace game {

/// Fires one bullet from each barrel in turn, along that barrel. Leaving the fight stops the barrels that
/// have not fired yet. Its bullets do not raise `OnBulletFired`.
class GunBulletController : public BulletController {
 public:
  bool Fire(BaseUnit* targetUnit, Vec3 direction, float bulletDamage, BaseCharacter& character,
            float bulletRange, bool isCritical) override;
  void StopAttack();
  bool IsInAttack() const;

  int BulletsCount() const override { return static_cast<int>(bulletPoints.size()); }

 protected:
  void BaseUnit_OnIsInFight(bool isInFight) override;

 private:
  std::vector<Ref<SceneObject>> bulletPoints;
  /// The first barrel waits too.
  float delayBetweenBullets = 0;

  std::vector<Tween> sequenceTweeners;

  STEELHOLD_FIELDS(GunBulletController, BulletController, bulletPoints, delayBetweenBullets)
};

/// Fires several barrel guns at once, and keeps the up axis of each on the target.
class MultipleGunsBulletsController : public BaseBulletController {
 public:
  bool Fire(BaseUnit* targetUnit, Vec3 direction, float bulletDamage, BaseCharacter& character,
            float bulletRange, bool isCritical) override;
  int BulletsCount() const override;
  void SetBullet(Ref<BaseBullet> newBulletPrefab) override;

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;
  void AfterFrame() override;
  BaseBullet* AuthoredBullet() const override { return allControllers.front()->BulletPrefab(); }

 private:
  void AimGunsAt(Vec3 point);
  void RestGuns();

  std::vector<Ref<GunBulletController>> allControllers;

  std::vector<Vec3> controllersLocalPosition;
  std::vector<Quat> controllersLocalRotation;

  STEELHOLD_FIELDS(MultipleGunsBulletsController, BaseBulletController, allControllers)
};

}  // namespace game
