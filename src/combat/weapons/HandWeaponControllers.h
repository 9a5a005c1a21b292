#pragma once

// The weapons that send one thing at one unit: a boomerang, an arrow, a blow.

#include "combat/weapons/BaseBulletController.h"

namespace game {

class Arrow;
class Boomerang;

/// Throws one boomerang, and cannot shoot again until that has come back.
class BoomerangController : public BaseBulletController {
 public:
  bool Fire(BaseUnit* targetUnit, Vec3 direction, float bulletDamage, BaseCharacter& character,
            float bulletRange, bool isCritical) override;
  /// Null without a template.
  Boomerang* FireBoomerang(const BaseUnit& targetUnit, float bulletDamage, bool isCritical,
                           BaseCharacter& owner);
  int BulletsCount() const override { return 1; }

 protected:
  BaseBullet* AuthoredBullet() const override;

 private:
  void Boomerang_OnFlownBack();

  Ref<Boomerang> boomerangPrefab;
  Ref<Collider> catchTrigger;
  /// Real seconds.
  float fireDelay = 0;
  /// The one that is seen in the thrower's hand.
  Ref<SceneObject> fakeBoomerangView;

  STEELHOLD_FIELDS(BoomerangController, BaseBulletController, boomerangPrefab, catchTrigger, fireDelay,
                   fakeBoomerangView)
};

/// Shoots one arrow on an arc.
class ArrowController : public BaseBulletController {
 public:
  bool Fire(BaseUnit* targetUnit, Vec3 direction, float bulletDamage, BaseCharacter& character,
            float bulletRange, bool isCritical) override;
  /// Null without a template.
  Arrow* FireArrow(const BaseUnit& targetUnit, BaseCharacter& character, float bulletDamage, bool isCritical);
  int BulletsCount() const override { return 1; }

 protected:
  BaseBullet* AuthoredBullet() const override;

 private:
  Ref<Arrow> arrowPrefab;
  float controlPointYOffset = 0;

  STEELHOLD_FIELDS(ArrowController, BaseBulletController, arrowPrefab, controlPointYOffset)
};

/// Lands a blow after a delay. A new attack replaces one that has not landed yet.
class MeleeBulletController : public BaseBulletController {
 public:
  bool Fire(BaseUnit* targetUnit, Vec3 direction, float bulletDamage, BaseCharacter& character,
            float bulletRange, bool isCritical) override;
  int BulletsCount() const override { return 0; }

 private:
  /// Real seconds.
  float damageDelay = 0;

  Tween attackDelayTween;

  STEELHOLD_FIELDS(MeleeBulletController, BaseBulletController, damageDelay)
};

}  // namespace game
