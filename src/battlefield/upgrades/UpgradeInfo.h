#pragma once

// The steps by which a tower gains its stars. Their values replace the tower's own and are not added to them.

#include <optional>
#include <vector>

#include "battlefield/data/UpgradeUnitParameterType.h"
#include "combat/effects/EffectGenerateInfo.h"
#include "shell/data/CharacterParameters.h"

namespace game {

class BaseBullet;
class BasePlayer;

struct ZoneUpgradeInfo {
  void Validate(Validator& validator) const;

  /// Whether it changes the half-angle of the sector, or else its reach.
  bool isAngle = false;
  float newAngle = 0;
  /// A multiple of the reach that the tower is built with.
  float newScale = 1;

  STEELHOLD_RECORD(ZoneUpgradeInfo, isAngle, newAngle, newScale)
};

struct UpgradeInfo {
  bool IsNeedUpgradeZone() const { return zoneUpgradeInfo.has_value(); }

  std::vector<UpgradedParameterInfo> parametersInfo;
  /// In Steel, before the level's coefficient.
  int price = 0;
  /// The place's stack while this step is on sale.
  int stackAmount = 30;
  std::optional<ZoneUpgradeInfo> zoneUpgradeInfo;
  /// Fired from this step on, if set.
  Ref<BaseBullet> exclusiveBullet;

  STEELHOLD_RECORD(UpgradeInfo, parametersInfo, price, stackAmount, zoneUpgradeInfo, exclusiveBullet)
};

struct TeslaGunUpgradeInfo : UpgradeInfo {
  int chainsCount = 0;
  Color idleParticlesColor;

  STEELHOLD_DERIVED_RECORD(TeslaGunUpgradeInfo, UpgradeInfo, chainsCount, idleParticlesColor)
};

struct SoldierBarrackUpgradeInfo : UpgradeInfo {
  int soldiersCount = 0;
  /// From a soldier that the barrack is built with to the one that takes its slots.
  OrderedMap<Ref<BasePlayer>, Ref<BasePlayer>> replacedPrefabs;

  STEELHOLD_DERIVED_RECORD(SoldierBarrackUpgradeInfo, UpgradeInfo, soldiersCount, replacedPrefabs)
};

struct GrenadeLauncherUpgradeInfo : UpgradeInfo {
  /// One grenade for each, landing that far from the target.
  std::vector<Vec3> landGrenadeOffsets;

  STEELHOLD_DERIVED_RECORD(GrenadeLauncherUpgradeInfo, UpgradeInfo, landGrenadeOffsets)
};

/// What an exclusive last step adds.
struct FinishUpgradeInfo {
  /// On the fire rate of the tower's template. A fire rate in the step itself would cancel it.
  float fireRateMultiplayer = 1;
  /// Loops on the tower from then on.
  EffectGenerateInfo unitEffectGenerateInfo;
  Ref<BaseBullet> exclusiveBullet;
  Ref<EffectHandler> gunShotEffect;

  STEELHOLD_RECORD(FinishUpgradeInfo, fireRateMultiplayer, unitEffectGenerateInfo, exclusiveBullet,
                   gunShotEffect)
};

/// One line of what a step improves.
struct ChangedUnitParameter {
  bool operator==(const ChangedUnitParameter&) const = default;

  UpgradeUnitParameterType upgradeUnitParameterType = UpgradeUnitParameterType::None;
  float valueDifference = 0;
};

}  // namespace game
