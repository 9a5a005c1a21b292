#pragma once

#include "battlefield/places/BaseResourceCollectorController.h"
#include "combat/effects/EffectGenerateInfo.h"
#include "foundation/animation/AnimationInfo.h"

namespace game {

class BaseUnit;
class BaseVisualController;
class DefenceUnitUpgrades;
class ShowUpgradedUnitComponent;
class UiUnitHealthBar;
class UpgradedUnitStarsComponent;

/// A build place that raises a tower and then sells its stars one by one, the last for a reward. When the
/// tower falls, the place asks for the build price again and the new tower gets its stars back. The level
/// calls `Initialize` first; `isByInitialize` marks the calls with which it restores a stored run, which show
/// no effect, earn no rank and raise no event.
class UpgradedTowerController : public BaseResourceCollectorController {
 public:
  using Places = std::vector<Ref<BaseResourceCollectorController>>;

  /// After every paid build, also one that replaces a fallen tower.
  Event<UpgradedTowerController&, BaseUnit&> OnSpawned;
  Event<> OnActivated;
  /// With the number of upgrades bought.
  Event<int> OnUpgraded;

  void Initialize() override;
  void Activate();
  virtual void SpawnUnit(bool isByInitialize);
  /// Does nothing without a standing tower or beyond the last upgrade.
  void UpgradeUnit(bool isByInitialize);
  /// Puts the next upgrade on sale, or closes the place when none is left.
  void UpdateUpgradeInfo(bool isByInitialize);
  void ShowHologram() { ScaleHologram(1); }
  void HideHologram() { ScaleHologram(0); }

  /// Factors on the upgrade prices, by index. One that is missing is 1.
  void SetPricesCoefficients(std::vector<float> coefficients) { priceCoefficients = std::move(coefficients); }
  float GetPriceCoefficient(int upgradeLevelIndex) const;
  /// At least 1.
  int GetUpgradePrice(int upgradeLevelIndex) const;
  int PriceForOpen() const { return priceForOpen; }

  /// While off, a tower that is built or upgraded makes no next offer.
  bool IsUpgradeAvailable() const { return isUpgradesAvailable; }
  void SetIsUpgradeAvailable(bool isAvailable);

  /// Null before the first build and after the tower has fallen.
  BaseUnit* SpawnedUnit() const { return spawnedUnit.Get(); }
  /// Whether a tower has ever stood here.
  bool WasKilledOnce() const { return wasKilledOnce; }
  /// The stars of the tower, 1 after the build.
  int UpgradeLevel() const { return nextUpgradeIndex + 1; }
  /// Those of the tower that stands here; 0 while none does.
  int Stars() const { return spawnedUnit ? UpgradeLevel() : 0; }
  /// A tower stands and has every star.
  bool IsMaxed() const;
  game::TowerUnitType TowerUnitType() const { return upgradedUnitType; }
  game::DefenceUnitUpgrades& DefenceUnitUpgrades() const { return *defenceUnitUpgrades; }
  BaseUnit& UnitPrefab() const { return *unitPrefab; }
  game::UpgradedUnitStarsComponent& UpgradedUnitStarsComponent() const { return *upgradedUnitStarsComponent; }
  const Places& OpenedResourceCollectorControllers() const { return openedResourceCollectorControllers; }

  // Developer aids: they pay for everything that is left, or for what is on sale.
  void CreateMaxUnitDebug();
  void SpawnAllResourcesDebug();

 protected:
  void Validate(Validator& validator) const override;

  bool HasOffer() const override;
  void SpawnCycleEnded() override;
  void ResourcesSpawned() override;
  void ShowResourceOnEntered() override;
  void ShowResourceOnExit() override;

 private:
  BaseUnit& RaiseUnit();
  void WatchUnit(BaseUnit& unit);
  void Unit_OnKill();
  void OfferRebuild();
  void Close(bool isByInitialize);
  void ScaleHologram(float scale);
  void EarnRankStar() const;

  game::TowerUnitType upgradedUnitType = game::TowerUnitType::None;
  Ref<game::DefenceUnitUpgrades> defenceUnitUpgrades;
  Ref<BaseUnit> unitPrefab;
  /// Of the hologram as it grows and shrinks.
  AnimationInfo showUnitAnimationInfo;
  /// Seconds for which the wreck has the place to itself.
  float hologramDelayAfterFall = 0;
  int priceForOpen = 0;
  CurrencyType resourceType = CurrencyType::Steel;
  Ref<BaseVisualController> hologramController;
  Ref<SceneObject> zoneCircle;
  Ref<UiUnitHealthBar> baseUiUnitHealthBarPrefab;
  EffectGenerateInfo spawnEffectGenerateInfo;
  Ref<game::UpgradedUnitStarsComponent> upgradedUnitStarsComponent;
  /// Readied by the first build here.
  Places openedResourceCollectorControllers;
  /// The way that the tower and its hologram face.
  float localYEulerAnglesForUnit = 0;
  /// Stopped when the tower falls.
  Ref<EffectHandler> exclusiveUnitEffect;
  Ref<AudioClip> buildSound;
  Ref<AudioClip> upgradeSound;

  Ref<BaseUnit> spawnedUnit;
  Ref<ShowUpgradedUnitComponent> showUpgradedUnitComponent;
  std::vector<float> priceCoefficients;
  int nextUpgradeIndex = 0;
  bool isUpgradesAvailable = true;
  bool wasKilledOnce = false;

  STEELHOLD_FIELDS(UpgradedTowerController, BaseResourceCollectorController, upgradedUnitType,
                   defenceUnitUpgrades, unitPrefab, showUnitAnimationInfo, hologramDelayAfterFall,
                   priceForOpen, resourceType, hologramController, zoneCircle, baseUiUnitHealthBarPrefab,
                   spawnEffectGenerateInfo, upgradedUnitStarsComponent, openedResourceCollectorControllers,
                   localYEulerAnglesForUnit, exclusiveUnitEffect, buildSound, upgradeSound)
};

/// The place of a barrack, which may say where its soldiers stand.
class SoldierBarrackTowerController : public UpgradedTowerController {
 public:
  void SpawnUnit(bool isByInitialize) override;

 private:
  std::vector<Ref<SceneObject>> overridenPointsToSoldiers;

  STEELHOLD_FIELDS(SoldierBarrackTowerController, UpgradedTowerController, overridenPointsToSoldiers)
};

}  // namespace game
