/*
 * Turns collected currency into a tower and then into its upgrades. A finished payment ends in
 * `ResourcesSpawned`, which builds when no tower stands and upgrades otherwise;
 * `UpdateUpgradeInfo` then prices the next step or closes the place. A kill runs through
 * `Unit_OnKill` to `OfferRebuild`, so the next payment builds again. Most branches turn on
 * `spawnedUnit` and `nextUpgradeIndex`: the index survives a fall, the unit reference does not.
 */
#include "battlefield/places/UpgradedTowerController.h"

#include "battlefield/holograms/BaseVisualController.h"
#include "battlefield/places/UpgradedUnitStarsComponent.h"
#include "battlefield/towers/ShowUpgradedUnitComponent.h"
#include "battlefield/towers/SoldierBarrackUnit.h"
#include "battlefield/upgrades/DefenceUnitUpgrades.h"
#include "battlefield/upgrades/TowersInfoManager.h"
#include "combat/components/CharacterSkillsComponent.h"
#include "combat/effects/EffectHandler.h"
#include "engine/audio/AudioClip.h"
#include "foundation/audio/SoundManager.h"
#include "foundation/scene/Relays.h"
#include "foundation/scene/Rotators.h"
#include "foundation/text/StringExtensions.h"
#include "level/bars/UiUnitHealthBar.h"
#include "level/prices/BaseCurrencyPopup.h"
#include "meta/rank/RankPointsUiController.h"
#include "shell/services/ZorbelController.h"

namespace game {
namespace {

/// `place: {facing: -30, price: 40, advert: true}`
DataNode ExpandPlace(const DataNode& object) {
  const DataNode& place = object["place"];
  place.AllowOnly({"facing", "price", "advert"});
  DataNode fields = place.MakeMap();
  if (place["facing"]) fields = fields.With("localYEulerAnglesForUnit", place["facing"]);
  if (place["price"]) fields = fields.With("priceForOpen", place["price"]);
  if (place["advert"]) fields = fields.With("isBuiltForAds", place["advert"]);
  // `{facing: -30, price: 40}` becomes `{components: {UpgradedTowerController:
  // {localYEulerAnglesForUnit: -30, priceForOpen: 40}}}`. An absent key adds no field.
  return place.MakeMap({{"components", place.MakeMap({{"UpgradedTowerController", fields}})}});
}

const ObjectKey PLACE("place", &ExpandPlace);

}  // namespace

STEELHOLD_REGISTER(UpgradedTowerController)
STEELHOLD_REGISTER(SoldierBarrackTowerController)

void UpgradedTowerController::Validate(Validator& validator) const {
  BaseResourceCollectorController::Validate(validator);
  validator.Require(IsRealKind(upgradedUnitType) && unitPrefab, "a tower place needs a tower and its type");
  validator.Require(defenceUnitUpgrades && hologramController && upgradedUnitStarsComponent,
                    "a tower place needs upgrades, a hologram and a row of stars");
  // Even a tower that is built for an advert is rebuilt for its price.
  validator.Require(priceForOpen > 0, "the build price must be above 0");
  // Prices are asked in `resourceType` alone, so a transfer in another currency would not count
  // towards them.
  for (const ResourceToTransfer& resource : resourcesToTransfer)
    validator.Require(resource.resourceType == resourceType,
                      "it takes a currency that its prices are not in");
  if (defenceUnitUpgrades && upgradedUnitStarsComponent) {
    // With 3 upgrades the row needs 4 stars: `ShowStar(0)` marks the build and `ShowStar(3)` the
    // last upgrade. An index beyond the row throws.
    validator.Require(upgradedUnitStarsComponent->StarsCount() == defenceUnitUpgrades->UpgradesCount() + 1,
                      "the row needs a star for the build and one for each upgrade");
  }
}

void UpgradedTowerController::Initialize() {
  BaseResourceCollectorController::Initialize();
  defenceUnitUpgrades->Initialize(upgradedUnitType);
  neededResourceAmount = {{resourceType, priceForOpen}};
  hologramController->Initialize(0);
  hologramController->Object().SetLocalEuler(UP * localYEulerAnglesForUnit);
  // Zero size keeps the hologram unseen until it is grown. Entering the zone does that, so a zone
  // that is already occupied needs the call below.
  hologramController->Object().SetLocalScale(ZERO);
  if (isInShowZone) ShowHologram();
  gateCurrencyPopup->Initialize(currentResourceAmount, neededResourceAmount, false, !isNeedUseShowZone);
}

void UpgradedTowerController::Activate() {
  Object().SetActive(true);
  OnActivated.Raise();
}

// ---- What is on sale

bool UpgradedTowerController::IsMaxed() const {
  // The index outlives a fallen tower, so without the check for a standing one a fully upgraded
  // place could not sell its rebuild.
  return spawnedUnit && nextUpgradeIndex >= defenceUnitUpgrades->UpgradesCount();
}

bool UpgradedTowerController::HasOffer() const {
  return !IsMaxed() && BaseResourceCollectorController::HasOffer();
}

float UpgradedTowerController::GetPriceCoefficient(int upgradeLevelIndex) const {
  const bool isListed = upgradeLevelIndex >= 0 && upgradeLevelIndex < std::ssize(priceCoefficients);
  return isListed ? priceCoefficients[upgradeLevelIndex] : 1;
}

int UpgradedTowerController::GetUpgradePrice(int upgradeLevelIndex) const {
  const auto price = static_cast<float>(defenceUnitUpgrades->GetUpgradePrice(upgradeLevelIndex));
  // Rounds up: 50 at a factor of 0.75 is 37.5 and costs 38. The lower bound keeps a factor of 0
  // from making an offer free.
  return std::max(CeilToInt(GetPriceCoefficient(upgradeLevelIndex) * price), 1);
}

void UpgradedTowerController::SetIsUpgradeAvailable(bool isAvailable) {
  // Makes the offer that was held back while this was off. Without a tower the build price is what
  // is on sale, and an upgrade price must not replace it.
  if (isAvailable && spawnedUnit) UpdateUpgradeInfo(false);
  isUpgradesAvailable = isAvailable;
}

void UpgradedTowerController::UpdateUpgradeInfo(bool isByInitialize) {
  // After the last upgrade the index equals the count, and there is no price to read at it.
  if (nextUpgradeIndex >= defenceUnitUpgrades->UpgradesCount()) return Close(isByInitialize);
  neededResourceAmount = {{resourceType, GetUpgradePrice(nextUpgradeIndex)}};
  currentStackAmount = defenceUnitUpgrades->GetStackAmountByUpgrade(nextUpgradeIndex);
  isNeedSpawn = true;
  gateCurrencyPopup->Initialize(currentResourceAmount, neededResourceAmount, true, true);
}

void UpgradedTowerController::Close(bool isByInitialize) {
  // A payment has already cleared `isNeedSpawn` in `ResourcesSpawned`. A restored run does not
  // pass through there, so the flags are cleared here.
  if (isByInitialize) isNeedSpawn = canTransfer = false;
  // Asks `IsMaxed` again when the popup has gone, because the tower can fall meanwhile.
  // `OfferRebuild` then needs the popup active, and switching it off here would lose the rebuild
  // offer.
  gateCurrencyPopup->Hide({this, [this] {
                             if (IsMaxed()) gateCurrencyPopup->Object().SetActive(false);
                           }});
  if (zoneCircle) zoneCircle->SetActive(false);
}

void UpgradedTowerController::ResourcesSpawned() {
  // An advert can end after the tower has changed.
  if (IsMaxed()) return;
  currentResourceAmount.clear();
  // Must come before `UpdateUpgradeInfo`, which sets the flag again for the next offer. When
  // upgrades are switched off it stays false and nothing further is sold.
  isNeedSpawn = false;
  if (spawnedUnit) {
    UpgradeUnit(false);
  } else {
    SpawnUnit(false);
    // A new tower starts plain while the index still counts the upgrades bought before the fall.
    // Stepping back by one and upgrading once restores the level: 2 becomes 1, then `UpgradeUnit`
    // applies upgrade 1 and returns to 2. The step back also gets a full index past the `IsMaxed`
    // check, and the repeated upgrade marks the next offer as rewarded again where that is due.
    if (nextUpgradeIndex > 0) {
      nextUpgradeIndex--;
      UpgradeUnit(false);
    }
  }
  if (isUpgradesAvailable) UpdateUpgradeInfo(false);
  // Sent after the change, so a first build reports level 1.
  ZorbelController::TrackEvent("upgrade_building", UpgradeLevel(), 0,
                               StringExtensions::ToSnakeCase(unitPrefab->Object().Name()));
}

// Takes the same path as a payment, with its effects and events. A place never built on, with 3
// upgrades, needs 4 rounds: one build and 3 upgrades.
void UpgradedTowerController::CreateMaxUnitDebug() {
  while (!IsMaxed()) ResourcesSpawned();
}

void UpgradedTowerController::SpawnAllResourcesDebug() { ResourcesSpawned(); }

// ---- The hologram

void UpgradedTowerController::ScaleHologram(float scale) {
  SceneObject& hologram = hologramController->Object();
  // Stops a tween that is still running, so that growing and shrinking do not pull the scale both
  // ways.
  Tweens::Kill(hologram);
  showUnitAnimationInfo.Setup(ScaleTo(hologram, scale, showUnitAnimationInfo.duration), hologram);
}

void UpgradedTowerController::SpawnCycleEnded() {
  // Once a tower stands, the amount counts towards an upgrade and says nothing about the build.
  // Before that, 10 paid of 40 gives a factor of 0.25; the casts prevent integer division.
  if (spawnedUnit) return;
  hologramController->ChangeFactor(static_cast<float>(currentResourceAmount.ValueOr(resourceType)) /
                                   static_cast<float>(priceForOpen));
}

void UpgradedTowerController::ShowResourceOnEntered() {
  BaseResourceCollectorController::ShowResourceOnEntered();
  if (!spawnedUnit) ShowHologram();
}

void UpgradedTowerController::ShowResourceOnExit() {
  BaseResourceCollectorController::ShowResourceOnExit();
  if (!spawnedUnit) HideHologram();
}

// ---- The tower

void UpgradedTowerController::SpawnUnit(bool isByInitialize) {
  BaseUnit& unit = RaiseUnit();
  upgradedUnitStarsComponent->Show();
  upgradedUnitStarsComponent->ShowStar(0);
  // The flag turns true at the first build, not at a kill, and stays so. `std::exchange` hands
  // back the old value, so a rebuild skips this block and does not initialize the opened places a
  // second time.
  if (!std::exchange(wasKilledOnce, true)) {
    for (const auto& opened : openedResourceCollectorControllers) opened->Initialize();
    if (!isByInitialize) EarnRankStar();
  }
  hologramController->Object().SetActive(false);
  defenceUnitUpgrades->UnitSpawned(unit);

  if (isByInitialize) {
    // A restored build makes its next offer here; after a paid one `ResourcesSpawned` does so when
    // this returns.
    UpdateUpgradeInfo(false);
  } else {
    spawnEffectGenerateInfo.CreateAndPlayEffect();
    SoundManager::PlayIfSet(buildSound);
    OnSpawned.Raise(*this, unit);
  }
  WatchUnit(unit);
  if (auto* skills = unit.GetUnitComponent<CharacterSkillsComponent>())
    skills->ApplySkills(TowersInfoManager::GetTowerSkills(upgradedUnitType));
}

BaseUnit& UpgradedTowerController::RaiseUnit() {
  BaseUnit& unit = Instantiate(*unitPrefab, Object());
  spawnedUnit = unit;
  // With a centre offset the tower turns around that point. Otherwise only the y angle is
  // replaced, and the tilt on x and z stays as in the prefab.
  if (auto* centre = unit.GetComponent<ObjectCenterOffset>()) {
    centre->RotateAround(localYEulerAnglesForUnit, UP);
  } else {
    const Vec3 angles = unit.Object().LocalEuler();
    unit.Object().SetLocalEuler({angles.x, localYEulerAnglesForUnit, angles.z});
  }
  unit.Initialize();

  showUpgradedUnitComponent = unit.GetComponent<ShowUpgradedUnitComponent>();
  if (showUpgradedUnitComponent) {
    showUpgradedUnitComponent->ShowAreaSprite();
    showUpgradedUnitComponent->Bounce();
  }
  return unit;
}

void UpgradedTowerController::WatchUnit(BaseUnit& unit) {
  // Subscribed before the early return, since a place without a health bar must still notice that
  // its tower fell.
  unit.OnKill.Subscribe(this, &UpgradedTowerController::Unit_OnKill);
  if (!baseUiUnitHealthBarPrefab) return;
  // The bar appears only below the prefab's threshold: with 0.5, a hit at a health factor of 0.6
  // adds none, and one at 0.4 does.
  unit.OnTakeDamage.Subscribe(this, [this, &unit] {
    if (UnitHealthBarsPanel::IsInstanceExist() &&
        unit.CurrentHealthFactor() < baseUiUnitHealthBarPrefab->HealthFactorForEnable()) {
      UnitHealthBarsPanel::Instance().AddBar(*baseUiUnitHealthBarPrefab, unit);
    }
  });
}

void UpgradedTowerController::UpgradeUnit(bool isByInitialize) {
  if (!spawnedUnit || IsMaxed()) return;
  // The old index names the upgrade to apply; after the increment the new one serves as level and
  // star. Upgrade 0 thus shows star 1 and sets level 1.
  defenceUnitUpgrades->UpgradeUnit(nextUpgradeIndex, isByInitialize);
  nextUpgradeIndex++;
  upgradedUnitStarsComponent->ShowStar(nextUpgradeIndex);
  spawnedUnit->ChangeUpgradeLevel(nextUpgradeIndex);
  spawnedUnit->RecoverHealth();
  if (showUpgradedUnitComponent) showUpgradedUnitComponent->Bounce();

  if (isByInitialize) {
    UpdateUpgradeInfo(true);
  } else {
    SoundManager::PlayIfSet(upgradeSound);
    EarnRankStar();
    OnUpgraded.Raise(nextUpgradeIndex);
  }
  // With 4 upgrades, reaching index 3 leaves one to sell, and that offer becomes the rewarded one.
  // Restored upgrades set this too.
  if (nextUpgradeIndex + 1 == defenceUnitUpgrades->UpgradesCount()) MakeRewarded(true);
}

void UpgradedTowerController::EarnRankStar() const {
  if (!RankPointsUiController::IsInstanceExist()) return;
  RankPointsUiController::Instance().AddStars(upgradedUnitStarsComponent->GetStarTransform(0).Position(), 1);
}

void UpgradedTowerController::Unit_OnKill() {
  // The bar is found through the unit, so this has to precede clearing the reference.
  if (UnitHealthBarsPanel::IsInstanceExist()) UnitHealthBarsPanel::Instance().DestroyBar(*spawnedUnit);
  spawnedUnit = nullptr;
  showUpgradedUnitComponent = nullptr;
  if (exclusiveUnitEffect) exclusiveUnitEffect->StopEffect();

  hologramController->Object().SetActive(true);
  hologramController->Initialize(nextUpgradeIndex);
  hologramController->Object().SetLocalScale(ZERO);
  // The zone is checked when the delay ends, because it can be entered or left in the meantime.
  After(hologramDelayAfterFall, this, [this] {
    if (isInShowZone) ShowHologram();
  });
  OfferRebuild();
}

void UpgradedTowerController::OfferRebuild() {
  // A fully upgraded place has switched off its circle and popup in `Close`, so both are brought
  // back.
  if (zoneCircle) zoneCircle->SetActive(true);
  gateCurrencyPopup->Object().SetActive(true);
  // Upgrades set a stack amount of their own, so the build returns to the general one. Whatever
  // was paid towards the next upgrade is dropped below.
  currentStackAmount = stackAmount;
  neededResourceAmount = {{resourceType, priceForOpen}};
  currentResourceAmount.clear();
  isNeedSpawn = true;
  // The interrupted offer may have been the rewarded one, while a rebuild is sold for its price.
  if (IsRewarded()) {
    gateCurrencyPopup->StopFillReward();
    MakeUnrewarded();
  }

  const auto showPrice = [this] {
    gateCurrencyPopup->Initialize(currentResourceAmount, neededResourceAmount, true, isInShowZone);
  };
  // In an occupied zone the popup hides first and shows the new price afterwards. `isInShowZone`
  // is read when `showPrice` runs, so leaving during the hiding is taken into account.
  if (isInShowZone) {
    gateCurrencyPopup->Hide({this, showPrice});
  } else {
    showPrice();
  }
}

void SoldierBarrackTowerController::SpawnUnit(bool isByInitialize) {
  // The base has to build first, as `SpawnedUnit` is null until then. A unit of another kind fails
  // the cast and keeps its own points.
  UpgradedTowerController::SpawnUnit(isByInitialize);
  if (auto* barrack = dynamic_cast<SoldierBarrackUnit*>(SpawnedUnit()))
    barrack->ReplaceTransformPoints(overridenPointsToSoldiers);
}

}  // namespace game
