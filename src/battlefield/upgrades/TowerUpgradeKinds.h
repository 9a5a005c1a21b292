#pragma once

// The upgrade components that places carry, one for each kind of step.

#include "battlefield/upgrades/DefenceUnitUpgrades.h"

namespace game {

/// Keeps the steps, which are a `T` each.
template <class T>
class DefenceUnitUpgradesWithInfo : public DefenceUnitUpgrades {
 public:
  int UpgradesCount() const final { return static_cast<int>(upgradeInfos.size()); }

 protected:
  const T& Step(int upgradeIndex) const final { return upgradeInfos.at(upgradeIndex); }
  const T* StartStep() const final { return overridenStartParameters ? &*overridenStartParameters : nullptr; }
  void ChangeUnitParameters(const UpgradeInfo& upgradeInfo) final {
    DefenceUnitUpgrades::ChangeUnitParameters(upgradeInfo);
    ChangeOwnParameters(static_cast<const T&>(upgradeInfo));
  }
  /// Applies what a `T` has beyond a plain step.
  virtual void ChangeOwnParameters(const T& /*step*/) {}

  std::vector<T> upgradeInfos;
  /// Applied to each new tower after its configured start values.
  std::optional<T> overridenStartParameters;
};

class DefenceUnitDefaultUpgrades : public DefenceUnitUpgradesWithInfo<UpgradeInfo> {
  STEELHOLD_FIELDS(DefenceUnitDefaultUpgrades, DefenceUnitUpgrades, upgradeInfos, overridenStartParameters)
};

/// Also lengthens the chain and recolours the coil.
class TeslaGunUpgrades : public DefenceUnitUpgradesWithInfo<TeslaGunUpgradeInfo> {
 public:
  std::vector<ChangedUnitParameter> GetChangedUnitParameters(int starIndex) const override;

 protected:
  void ChangeOwnParameters(const TeslaGunUpgradeInfo& step) override;

  STEELHOLD_FIELDS(TeslaGunUpgrades, DefenceUnitUpgrades, upgradeInfos, overridenStartParameters)
};

/// Also adds grenades to the volley.
class GrenadeLauncherUpgrades : public DefenceUnitUpgradesWithInfo<GrenadeLauncherUpgradeInfo> {
 public:
  std::vector<ChangedUnitParameter> GetChangedUnitParameters(int starIndex) const override;

 protected:
  void ChangeOwnParameters(const GrenadeLauncherUpgradeInfo& step) override;
  float GetDamageCountByStars(const BaseUnit& unit, int starsCount, float baseDamage) const override;

  STEELHOLD_FIELDS(GrenadeLauncherUpgrades, DefenceUnitUpgrades, upgradeInfos, overridenStartParameters)
};

/// Sends out more and better soldiers. The menu shows the values of the average soldier.
class SoldierBarrackUpgrades : public DefenceUnitUpgradesWithInfo<SoldierBarrackUpgradeInfo> {
 public:
  void UnitSpawned(BaseUnit& unit) override;
  std::vector<ChangedUnitParameter> GetChangedUnitParameters(int starIndex) const override;

 protected:
  void ChangeOwnParameters(const SoldierBarrackUpgradeInfo& step) override;
  Parameters GetParametersByStars(const UpgradedTowerController& place, int starsCount) const override;

  STEELHOLD_FIELDS(SoldierBarrackUpgrades, DefenceUnitUpgrades, upgradeInfos, overridenStartParameters)
};

}  // namespace game
