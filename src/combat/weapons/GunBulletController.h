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

/// Swivels a character's barrel guns, and is given the same ones, at least one, in each call.
class GunMounts {
 public:
  using Guns = std::vector<Ref<GunBulletController>>;

  void NoteRestPoses(const Guns& guns);
  /// Keeps the up axis of each gun on the character's target. With none, they cease fire and swing back.
  void Follow(const Guns& guns, const BaseCharacter& character) const;

 private:
  static void AimAt(const Guns& guns, Vec3 point);
  void Rest(const Guns& guns, float share) const;

  std::vector<Vec3> controllersLocalPosition;
  std::vector<Quat> controllersLocalRotation;
};

/// Fires several barrel guns at once, and keeps each on the target.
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
  std::vector<Ref<GunBulletController>> allControllers;

  GunMounts mounts;

  STEELHOLD_FIELDS(MultipleGunsBulletsController, BaseBulletController, allControllers)
};

}  // namespace game
