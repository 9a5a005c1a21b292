/*
 * Throws a volley at a chosen unit over time, while Fire answers at once whether there was a
 * target. For each grenade the routine takes it in hand, fixes its landing point, schedules the
 * throw and waits before the next. The molotov variant fills in the hook that runs after each
 * throw.
 */
#include "combat/weapons/GrenadeController.h"

#include "combat/units/BaseCharacter.h"
#include "combat/weapons/Molotov.h"

namespace game {

STEELHOLD_REGISTER(GrenadeController)
STEELHOLD_REGISTER(MolotovController)

BaseBullet* GrenadeController::AuthoredBullet() const { return grenadePrefab.Get(); }

int GrenadeController::BulletsCount() const {
  return static_cast<int>((grenadeOffsets.empty() ? defaultGrenadesOffsets : grenadeOffsets).size());
}

bool GrenadeController::Fire(BaseUnit* targetUnit, Vec3, float bulletDamage, BaseCharacter& character, float,
                             bool isCritical) {
  BaseUnit* target = ChooseTarget(character, targetUnit);
  if (target) StartRoutine(ThrowGrenades(character, GrenadesCount(), bulletDamage, target, isCritical));
  return target != nullptr;
}

Routine GrenadeController::ThrowGrenades(Ref<BaseCharacter> owner, int count, float bulletDamage,
                                         Ref<BaseUnit> characterToShot, bool isCritical) {
  co_await WaitSeconds(delayToThrow);
  // Both units are checked again before each grenade, so the volley ends early when either is
  // gone.
  for (int i = 0; i < count && owner && characterToShot; i++) {
    const SpawnRef<BaseGrenade> grenade = TakeInHand();
    if (!grenade) co_return;
    // Fixed while the grenade is still in hand, so a target that moves before the throw does not
    // shift it.
    const Vec3 point = ThrowPoint(*owner, *characterToShot, i);
    After(delayToThrow, this, [=, this] {
      if (!grenade) return;
      grenade->Throw(owner.Get(), point, throwCurve, yControlPointsOffset, curveResolution, bulletDamage,
                     isCritical);
      GrenadeThrown(*grenade);
    }).OnRealTime();
    // This wait does not include the throw, which has its own timer. With delays of 0.5 and 0.2 at
    // normal time speed, grenades appear at 0.5 and 0.7 seconds and leave at 1.0 and 1.2.
    co_await WaitSeconds(delayBetweenGrenades);
  }
}

BaseGrenade* GrenadeController::TakeInHand() const {
  auto* grenade = TakeProjectile<BaseGrenade>({Object().Position(), Object().Rotation(), &Object()});
  if (!grenade) return nullptr;
  grenade->Rigidbody().SetAngularVelocity(ZERO);
  // It keeps its own size, however large the thrower is.
  const float handScale = Object().WorldScale().x;
  // In a hand scaled by 2, a local scale of 1 becomes 0.5, which is 1 again in the world. Only x
  // is read, so the hand's scale has to be uniform.
  if (handScale > 0) grenade->Object().SetLocalScale(grenade->Object().LocalScale() / handScale);
  return grenade;
}

Vec3 GrenadeController::ThrowPoint(const BaseCharacter& owner, const BaseUnit& target,
                                   std::size_t index) const {
  Vec3 point = target.Position();
  FireTowardsSettings settings;
  FireTowardsInfo info;
  if (connectedCharacter && connectedCharacter->TryGetFireTowardsInfo(settings, info)) {
    point = PredictPositionCalculator::GetPredictedUnitPosition(Object().Position(), target, info, settings);
  }
  // With two offsets, a third grenade lands on the point itself.
  if (index >= grenadeOffsets.size()) return point;
  const SceneObject& aim = owner.CheckBulletDirectionTransform();
  return point + aim.Forward() * grenadeOffsets[index].z + aim.Right() * grenadeOffsets[index].x;
}

void MolotovController::GrenadeThrown(BaseGrenade& grenade) {
  if (auto* molotov = dynamic_cast<Molotov*>(&grenade)) {
    molotov->Prepare(delayBetweenHits, duration, poisonsCount, timeBetweenPoisonFlame);
  }
}

}  // namespace game
