/*
 * Fires guns barrel by barrel on tween sequences, and turns groups of such guns towards a target.
 * Each Fire adds a sequence to a list that StopAttack kills and IsInAttack polls, so volleys may
 * overlap. The group controller passes shots on to its guns and has GunMounts aim them, or ease
 * them back to rest, in AfterFrame. The rest poses must be noted before the first Follow, since
 * Rest reads them by gun index.
 */
#include "combat/weapons/GunBulletController.h"

#include "combat/units/BaseCharacter.h"

namespace game {

STEELHOLD_REGISTER(GunBulletController)
STEELHOLD_REGISTER(MultipleGunsBulletsController)

bool GunBulletController::Fire(BaseUnit*, Vec3, float bulletDamage, BaseCharacter& character,
                               float bulletRange, bool isCritical) {
  // The callbacks hold the character by plain reference, so the sequence is linked to it and must
  // not outlive it.
  const Tween sequence = Sequence(this).LinkTo(character);
  for (const auto& barrel : bulletPoints) {
    // With a delay of 0.1, three barrels fire at 0.1, 0.2 and 0.3 seconds. Position and direction
    // are read at each shot, so a gun that swivels during the volley sends its later bullets along
    // the new aim.
    sequence.AppendInterval(delayBetweenBullets).AppendCallback(this, [=, this, &character] {
      FireBullet(barrel->Position(), barrel->Forward(), character, bulletDamage, isCritical, bulletRange,
                 scatterAngle);
    });
  }
  // Dropping the dead sequences here keeps the list from growing with each shot.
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

void MultipleGunsBulletsController::WhenCreated() { mounts.NoteRestPoses(allControllers); }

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
  if (connectedCharacter) mounts.Follow(allControllers, *connectedCharacter);
}

// Appends to both lists, so a second call would leave stale poses at the front, where Rest looks.
void GunMounts::NoteRestPoses(const Guns& guns) {
  for (const auto& gun : guns) {
    controllersLocalPosition.push_back(gun->Object().LocalPosition());
    controllersLocalRotation.push_back(gun->Object().LocalRotation());
  }
}

void GunMounts::Follow(const Guns& guns, const BaseCharacter& character) const {
  const BaseUnit* target = character.TargetUnit();
  if (target && character.IsInFight()) {
    AimAt(guns, character.GetCenterPositionForUnit(*target));
  } else {
    // A speed of 5 and a frame of 0.02 seconds give a share of 0.1, so each frame closes a tenth
    // of the gap that is left.
    Rest(guns, character.BodyRotationSpeed() * Time::Delta());
  }
  if (!target && guns.front()->IsInAttack()) {
    for (const auto& gun : guns) gun->StopAttack();
  }
}

void GunMounts::AimAt(const Guns& guns, Vec3 point) {
  for (const auto& gun : guns) {
    const Vec3 direction = Normalized(point - gun->Object().Position());
    // A gun exactly at the point has no direction to turn to and keeps its rotation.
    if (direction != ZERO) gun->Object().SetRotation(Quat(UP, direction));
  }
}

void GunMounts::Rest(const Guns& guns, float share) const {
  for (std::size_t i = 0; i < guns.size(); i++) {
    SceneObject& gun = guns[i]->Object();
    gun.SetLocalRotation(Slerp(gun.LocalRotation(), controllersLocalRotation[i], share));
    gun.SetLocalPosition(Lerp(gun.LocalPosition(), controllersLocalPosition[i], share));
  }
}

}  // namespace game
