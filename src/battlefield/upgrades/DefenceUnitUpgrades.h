#pragma once

#include "battlefield/upgrades/UpgradeInfo.h"

namespace game {

class BaseUnit;
class UpgradedTowerController;
class UpgradeUnitPopup;

/// The upgrade steps of a tower, on its place. In a level it gives each new tower its configured start values
/// and applies the steps that are bought, with damage scaled by the tower's card level. In the menu it is
/// read on the place's template; those queries throw for a tower without an entry in "tower_upgrades".
class DefenceUnitUpgrades : public Component {
 public:
  using Parameters = OrderedMap<CharacterParameterType, float>;

  /// After every step, also a restored one.
  Event<> OnUpgraded;

  virtual int UpgradesCount() const = 0;
  int GetStackAmountByUpgrade(int upgradeIndex) const { return Step(upgradeIndex).stackAmount; }
  int GetUpgradePrice(int upgradeIndex) const { return Step(upgradeIndex).price; }

  // ---- In a level

  void Initialize(TowerUnitType unitType) { towerUnitType = unitType; }
  virtual void UnitSpawned(BaseUnit& unit);
  void UpgradeUnit(int upgradeIndex, bool isByInitialize);
  /// What that step would improve on the standing tower.
  virtual std::vector<ChangedUnitParameter> GetChangedUnitParameters(int starIndex) const;

  // ---- In the menu. `upgradeLevelNumber` is the card level, from 1.

  /// The configured values at that many stars. Damage is that of a whole volley.
  Parameters GetAllParameters(int starsCount, int upgradeLevelNumber, const UpgradedTowerController& place,
                              bool& isLastUpgrade) const;
  int GetCombatPower(const UpgradedTowerController& place, int upgradeLevelNumber) const;
  /// What the step that gives that star lists; `starCount` is at least 2.
  Parameters GetStarParametersFromPrefab(int starCount) const;
  /// What a tower really has in a level at that many stars and card level 1.
  Parameters GetParametersInLevel(const BaseUnit& unitPrefab, int starsCount) const;

 protected:
  void Validate(Validator& validator) const override;

  /// Throws for an index beyond the table.
  virtual const UpgradeInfo& Step(int upgradeIndex) const = 0;
  /// Null unless the template gives the tower start values of its own.
  virtual const UpgradeInfo* StartStep() const = 0;
  /// The step is of the type that the derived class keeps.
  virtual void ChangeUnitParameters(const UpgradeInfo& upgradeInfo);
  virtual Parameters GetParametersByStars(const UpgradedTowerController& place, int starsCount) const;
  virtual float GetDamageCountByStars(const BaseUnit& unit, int starsCount, float baseDamage) const;
  /// The factor on damage for the tower's card level, read once.
  float CurrentUpgradeMultiplier() const;

  Ref<BaseUnit> spawnedUnit;

 private:
  void ApplyParameters(const std::vector<UpgradedParameterInfo>& characterParameters);
  void ExclusiveUpgradeUnit();
  void ShowInfoPopup(int upgradeIndex);
  void StopExclusiveEffect();
  bool IsExclusiveStep(int upgradeIndex) const;
  float ScaledValue(const UpgradedParameterInfo& parameter) const;

  Ref<UpgradeUnitPopup> upgradeUnitPopup;
  bool isExclusiveFinishUpgrade = false;
  FinishUpgradeInfo finishUpgradeInfo;

  TowerUnitType towerUnitType = TowerUnitType::None;
  SpawnRef<EffectHandler> exclusiveUnitEffect;
  mutable std::optional<float> currentUpgradeMultiplier;
  float finishAddedFireRate = 0;

  STEELHOLD_FIELDS(DefenceUnitUpgrades, Component, upgradeUnitPopup, isExclusiveFinishUpgrade,
                   finishUpgradeInfo)
};

}  // namespace game
