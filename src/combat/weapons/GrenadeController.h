#pragma once

#include "combat/weapons/BaseBulletController.h"

namespace game {

class BaseGrenade;

/// Throws a volley of grenades at a unit. Each appears in the hand after `delayToThrow`, and leaves it
/// after as long again.
class GrenadeController : public BaseBulletController {
 public:
  bool Fire(BaseUnit* targetUnit, Vec3 direction, float bulletDamage, BaseCharacter& character,
            float bulletRange, bool isCritical) override;

  /// How many are thrown, whatever the number of offsets.
  int GrenadesCount() const { return grenadesCount.value_or(defaultGrenadesCount); }
  void SetGrenadesCount(int count) { grenadesCount = count; }
  /// Where each grenade lands beside the target: x to the thrower's right and z beyond.
  void SetOffsets(std::vector<Vec3> offsets) { grenadeOffsets = std::move(offsets); }
  int BulletsCount() const override;

 protected:
  void WhenCreated() override { grenadeOffsets = defaultGrenadesOffsets; }
  BaseBullet* AuthoredBullet() const override;
  virtual void GrenadeThrown(BaseGrenade& /*grenade*/) {}

 private:
  Routine ThrowGrenades(Ref<BaseCharacter> owner, int count, float bulletDamage,
                        Ref<BaseUnit> characterToShot, bool isCritical);
  BaseGrenade* TakeInHand() const;
  Vec3 ThrowPoint(const BaseCharacter& owner, const BaseUnit& target, std::size_t index) const;

  Ref<BaseGrenade> grenadePrefab;
  Curve throwCurve;
  int defaultGrenadesCount = 1;
  std::vector<Vec3> defaultGrenadesOffsets;
  float yControlPointsOffset = 0;
  int curveResolution = 0;
  float delayToThrow = 0;
  float delayBetweenGrenades = 0;

  std::optional<int> grenadesCount;
  std::vector<Vec3> grenadeOffsets;

  STEELHOLD_FIELDS(GrenadeController, BaseBulletController, grenadePrefab, throwCurve, defaultGrenadesCount,
                   defaultGrenadesOffsets, yControlPointsOffset, curveResolution, delayToThrow,
                   delayBetweenGrenades)
};

/// Throws molotovs, and tells each how to burn.
class MolotovController : public GrenadeController {
 protected:
  void GrenadeThrown(BaseGrenade& grenade) override;

 private:
  float delayBetweenHits = 0;
  float duration = 0;
  int poisonsCount = 0;
  float timeBetweenPoisonFlame = 0;

  STEELHOLD_FIELDS(MolotovController, GrenadeController, delayBetweenHits, duration, poisonsCount,
                   timeBetweenPoisonFlame)
};

}  // namespace game
