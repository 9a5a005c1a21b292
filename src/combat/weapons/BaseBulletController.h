#pragma once

#include "foundation/Prelude.h"

namespace game {

class BaseBullet;
class BaseCharacter;
class BaseUnit;

/// A character's weapon logic. The character decides when to shoot, at whom and how hard; the controller
/// decides what flies, from where it stands. Without a projectile template it fires nothing.
class BaseBulletController : public Component {
 public:
  virtual void Initialize(BaseCharacter& character);
  /// False when there was nothing to shoot at. `targetUnit` may be null.
  virtual bool Fire(BaseUnit* targetUnit, Vec3 direction, float bulletDamage, BaseCharacter& character,
                    float bulletRange, bool isCritical) = 0;

  /// Projectiles in one shot.
  virtual int BulletsCount() const = 0;
  /// The template that it fires now. May be null.
  BaseBullet* BulletPrefab() const { return replacedBullet ? replacedBullet.Get() : AuthoredBullet(); }
  virtual void SetBullet(Ref<BaseBullet> newBulletPrefab) { replacedBullet = newBulletPrefab; }
  bool CanShoot() const { return canShoot; }

 protected:
  /// The template that it fires until `SetBullet` gives it another.
  virtual BaseBullet* AuthoredBullet() const { return nullptr; }
  /// Repeats the character's `OnIsInFight`, once it is initialised.
  virtual void BaseUnit_OnIsInFight(bool /*isInFight*/) {}

  /// Whom a thrown weapon goes for: the character's pending target, else the given one. May be null.
  static BaseUnit* ChooseTarget(const BaseCharacter& character, BaseUnit* given);

  /// A projectile from the pool. Null without a template of that kind.
  template <class Projectile>
  Projectile* TakeProjectile(const Placement& placement) const {
    const auto* prefab = dynamic_cast<const Projectile*>(BulletPrefab());
    return prefab ? &Pool::Take(*prefab, placement) : nullptr;
  }
  Placement Muzzle() const { return {Object().Position(), Object().Rotation()}; }

  Ref<BaseCharacter> connectedCharacter;
  bool canShoot = true;

 private:
  Ref<BaseBullet> replacedBullet;
};

}  // namespace game
