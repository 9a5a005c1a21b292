/*
 * Fires three hand weapons that aim at a chosen unit instead of along the given direction, and
 * refuse the shot when there is none. The boomerang clears canShoot until it has flown back, the
 * arrow leaves at once, and the melee weapon takes no projectile but hits the target itself after
 * a delay. The delayed steps check their units again, since these can vanish before the timer
 * ends.
 */
#include "combat/weapons/HandWeaponControllers.h"

#include "combat/units/BaseCharacter.h"
#include "combat/weapons/Arrow.h"
#include "combat/weapons/Boomerang.h"
#include "engine/physics/Collider.h"

namespace game {

STEELHOLD_REGISTER(BoomerangController)
STEELHOLD_REGISTER(ArrowController)
STEELHOLD_REGISTER(MeleeBulletController)

BaseBullet* BoomerangController::AuthoredBullet() const { return boomerangPrefab.Get(); }

bool BoomerangController::Fire(BaseUnit* targetUnit, Vec3, float bulletDamage, BaseCharacter& character,
                               float, bool isCritical) {
  const Ref<BaseUnit> target = ChooseTarget(character, targetUnit);
  if (!target) return false;
  // Cleared when the delay starts, not at the throw. From here a failed throw or the flight back
  // has to set it again.
  canShoot = false;
  After(fireDelay, this, [=, this, thrower = Ref(character)] {
    const bool isThrown = target && thrower && FireBoomerang(*target, bulletDamage, isCritical, *thrower);
    // Without a boomerang in the air no OnFlownBack will come, so the flag is restored here.
    if (!isThrown) canShoot = true;
    if (isThrown && fakeBoomerangView) fakeBoomerangView->SetActive(false);
  }).OnRealTime();
  return true;
}

Boomerang* BoomerangController::FireBoomerang(const BaseUnit& targetUnit, float bulletDamage, bool isCritical,
                                              BaseCharacter& owner) {
  auto* boomerang = TakeProjectile<Boomerang>(Muzzle());
  if (!boomerang) return nullptr;
  boomerang->Initialize(isCritical, catchTrigger);
  boomerang->Fire(targetUnit, bulletDamage, owner);
  // Skills can put several in the air at once, so each lets go of its own subscription.
  boomerang->OnFlownBack.Subscribe(this, [this, boomerang] {
    // Otherwise a boomerang that is thrown again would hold two subscriptions and report its
    // return twice.
    boomerang->OnFlownBack.Unsubscribe(this);
    Boomerang_OnFlownBack();
  });
  return boomerang;
}

void BoomerangController::Boomerang_OnFlownBack() {
  if (fakeBoomerangView) fakeBoomerangView->SetActive(true);
  canShoot = true;
}

BaseBullet* ArrowController::AuthoredBullet() const { return arrowPrefab.Get(); }

bool ArrowController::Fire(BaseUnit* targetUnit, Vec3, float bulletDamage, BaseCharacter& character, float,
                           bool isCritical) {
  const BaseUnit* target = ChooseTarget(character, targetUnit);
  if (target) FireArrow(*target, character, bulletDamage, isCritical);
  return target != nullptr;
}

Arrow* ArrowController::FireArrow(const BaseUnit& targetUnit, BaseCharacter& character, float bulletDamage,
                                  bool isCritical) {
  auto* arrow = TakeProjectile<Arrow>(Muzzle());
  if (!arrow) return nullptr;
  arrow->Initialize(isCritical);
  arrow->Fire(targetUnit, bulletDamage, controlPointYOffset, character);
  return arrow;
}

bool MeleeBulletController::Fire(BaseUnit* targetUnit, Vec3, float bulletDamage, BaseCharacter& character,
                                 float, bool isCritical) {
  const Ref<BaseUnit> target = ChooseTarget(character, targetUnit);
  if (!target) return false;
  // A new attack replaces a blow still pending: with a damageDelay of 0.5, attacks at 0 and 0.3
  // seconds land one hit, at 0.8.
  attackDelayTween.Kill();
  attackDelayTween = After(damageDelay, this, [=, attacker = Ref(character)] {
                       // An attacker killed before the blow lands deals no damage.
                       if (target && attacker && attacker->IsAlive())
                         target->BulletCollided(attacker.Get(), bulletDamage, isCritical);
                     }).OnRealTime();
  return true;
}

}  // namespace game
