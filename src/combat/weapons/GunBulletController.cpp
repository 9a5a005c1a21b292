#include "combat/weapons/GunBulletController.h"

#include "combat/units/BaseCharacter.h"

namespace game {

STEELHOLD_REGISTER(GunBulletController)
STEELHOLD_REGISTER(MultipleGunsBulletsController)

bool GunBulletController::Fire(BaseUnit*, Vec3, float bulletDamage, BaseCharacter& character,
                               float bulletRange, bool isCritical) {
  const Tween sequence = Sequence(this).LinkTo(character);
  for (const auto& barrel : bulletPoints) {
    sequence.AppendInterval(delayBetweenBullets).AppendCallback(this, [=, this, &character] {
      FireBullet(barrel->Position(), barrel->Forward(), character, bulletDamage, isCritical, bulletRange,
                 scatterAngle);
    });
  }
  std::erase_if(sequenceTweeners, [](Tween earlier) { return !earlier; });
  sequenceTweeners.push_back(sequence);
  return true;
}

void GunBulletController::StopAttack() {
  for (const Tween sequence : sequenceTweeners) sequence.Kill();
  sequenceTweeners.clear();
}

bool GunBulletController::IsInAttack() const {
  return std::any_of(sequenceTweeners.begin(), sequenceTweeners.end(),
                     [](Tween each) { return each.IsPlaying(); });
}

void GunBulletController::BaseUnit_OnIsInFight(bool isInFight) {
  if (!isInFight) StopAttack();
}

void MultipleGunsBulletsController::Validate(Validator& validator) const {
  validator.Require(!allControllers.empty(), "it needs at least one gun");
}

void MultipleGunsBulletsController::WhenCreated() {
  for (const auto& gun : allControllers) {
    controllersLocalPosition.push_back(gun->Object().LocalPosition());
    controllersLocalRotation.push_back(gun->Object().LocalRotation());
  }
}

bool MultipleGunsBulletsController::Fire(BaseUnit* targetUnit, Vec3 direction, float bulletDamage,
                                         BaseCharacter& character, float bulletRange, bool isCritical) {
  for (const auto& gun : allControllers)
    gun->Fire(targetUnit, direction, bulletDamage, character, bulletRange, isCritical);
  return true;
}

int MultipleGunsBulletsController::BulletsCount() const {
  int count = 0;
  for (const auto& gun : allControllers) count += gun->BulletsCount();
  return count;
}

void MultipleGunsBulletsController::SetBullet(Ref<BaseBullet> newBulletPrefab) {
  for (const auto& gun : allControllers) gun->SetBullet(newBulletPrefab);
}

void MultipleGunsBulletsController::AfterFrame() {
  if (!connectedCharacter) return;
  const BaseUnit* target = connectedCharacter->TargetUnit();
  if (target && connectedCharacter->IsInFight()) {
    AimGunsAt(connectedCharacter->GetCenterPositionForUnit(*target));
  } else {
    RestGuns();
  }
  if (!target && allControllers.front()->IsInAttack()) {
    for (const auto& gun : allControllers) gun->StopAttack();
  }
}

void MultipleGunsBulletsController::AimGunsAt(Vec3 point) {
  for (const auto& gun : allControllers) {
    const Vec3 direction = Normalized(point - gun->Object().Position());
    if (direction != ZERO) gun->Object().SetRotation(Quat(UP, direction));
  }
}

void MultipleGunsBulletsController::RestGuns() {
  const float share = connectedCharacter->BodyRotationSpeed() * Time::Delta();
  for (std::size_t i = 0; i < allControllers.size(); i++) {
    SceneObject& gun = allControllers[i]->Object();
    gun.SetLocalRotation(Slerp(gun.LocalRotation(), controllersLocalRotation[i], share));
    gun.SetLocalPosition(Lerp(gun.LocalPosition(), controllersLocalPosition[i], share));
  }
}

}  // namespace game
