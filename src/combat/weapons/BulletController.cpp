/*
 * Turns one shot into a fan of bullets spread around the aimed direction, at once or after a
 * delay, and lets the plasma variant show a charge effect around its shots. The public Fire picks
 * the moment, the second one works out the angle of each bullet, and FireBullet takes a
 * projectile, prepares it and launches it. Listeners hear of a bullet after it has been launched.
 * The charge is held by a single tween, which StartCharge and StopCharge both kill first.
 */
#include "combat/weapons/BulletController.h"

#include "combat/units/BaseCharacter.h"
#include "combat/weapons/Bullet.h"
#include "foundation/core/Extensions.h"

namespace game {

STEELHOLD_REGISTER(BulletController)
STEELHOLD_REGISTER(PlasmaBulletController)

BaseBullet* BulletController::AuthoredBullet() const { return bulletPrefab.Get(); }

bool BulletController::Fire(BaseUnit*, Vec3 direction, float bulletDamage, BaseCharacter& character,
                            float bulletRange, bool isCritical) {
  if (Extensions::Approximately(delayForShot, 0)) {
    Fire(direction, bulletDamage, character, bulletRange, isCritical);
    return true;
  }
  // The shooter may die or vanish during the delay, so it is held by Ref and checked again. The
  // direction stays as it was given, while the position is read when the bullets leave.
  After(delayForShot, this, [=, this, shooter = Ref(character)] {
    if (shooter && shooter->IsAlive()) Fire(direction, bulletDamage, *shooter, bulletRange, isCritical);
  });
  return true;
}

void BulletController::Fire(Vec3 direction, float bulletDamage, BaseCharacter& character, float bulletRange,
                            bool isCritical) {
  for (int i = 0; i < std::max(bulletsCount, 1); i++) {
    // Three bullets and a scatterAngle of 30 give places -0.5, 0 and 0.5, so angles -15, 0 and 15.
    // One bullet must skip the division, which would be by zero.
    const float place =
        bulletsCount < 2 ? 1 : static_cast<float>(i) / static_cast<float>(bulletsCount - 1) - 0.5f;
    Bullet* bullet = FireBullet(Object().Position(), direction, character, bulletDamage, isCritical,
                                bulletRange, scatterAngle * place);
    if (bullet) BulletFired(*bullet);
  }
}

Bullet* BulletController::FireBullet(Vec3 position, Vec3 direction, BaseCharacter& character,
                                     float bulletDamage, bool isCritical, float bulletRange, float angle) {
  const Vec3 heading = Extensions::RotatePointByYAxis(Normalized(direction), Radians(angle));
  auto* bullet = TakeProjectile<Bullet>(
      {position, shouldCalculateAngleByForwardAxis ? LookRotation(heading) : NO_ROTATION});
  if (!bullet) return nullptr;
  bullet->Initialize(&character, isCritical, isNeedHaptic);
  bullet->Fire(heading, bulletDamage, &character, bulletRange);
  return bullet;
}

void PlasmaBulletController::Validate(Validator& validator) const {
  validator.Require(collectPlasmaEffect, "a plasma gun needs its charge effect");
}

bool PlasmaBulletController::Fire(BaseUnit*, Vec3 direction, float bulletDamage, BaseCharacter& character,
                                  float bulletRange, bool isCritical) {
  StopCharge();
  StartCharge();
  return BulletController::Fire(nullptr, direction, bulletDamage, character, bulletRange, isCritical);
}

void PlasmaBulletController::BaseUnit_OnIsInFight(bool isInFight) {
  // A repeated notice with the same value is ignored, so it does not restart a charge that is
  // under way.
  if (std::exchange(wasInFight, isInFight) == isInFight) return;
  isInFight ? StartCharge() : StopCharge();
}

void PlasmaBulletController::StartCharge() {
  playPlasmaEffectTween.Kill();
  playPlasmaEffectTween =
      After(delayForShowPlasmaEffect, collectPlasmaEffect.Get(), &EffectHandler::PlayEffectWithoutDestroy)
          .OnRealTime();
}

void PlasmaBulletController::StopCharge() {
  playPlasmaEffectTween.Kill();
  collectPlasmaEffect->StopEffect();
  collectPlasmaEffect->Clear();
}

}  // namespace game
