// A level's build places: which are open, and how their towers are stored and restored.

#include "battlefield/places/UpgradedTowerController.h"
#include "level/prices/InGameResourceCurrencyPopup.h"
#include "level/run/LevelManager.h"
#include "level/run/SaveBaseLevel.h"
#include "level/waves/WaveController.h"
#include "shell/save/SaveManager.h"

namespace game {
namespace {

// Fetched anew on each use, so the event handlers below write to the state that is current when
// they run.
LevelSavedInfo& State() { return LevelManager::CurrentLevelSavedInfo(); }

/// The stored count may be more than the tower has.
void RestoreUpgrades(UpgradedTowerController& place, int upgrades) {
  // With 7 stored and a tower that is maxed after 5, the loop ends after 5.
  for (int i = 0; i < upgrades && !place.IsMaxed(); i++) SaveBaseLevel::UpgradeUnit(place);
}

}  // namespace

// A list from content is taken as it is. Otherwise all tower places are collected and the free and
// wave-opened ones struck out, since only the main places are counted and opened in order.
void SaveBaseLevel::SetBuildings() {
  Level::SetBuildings();
  if (!upgradedUnits.empty()) return;
  upgradedUnits = GetComponentsInChildren<UpgradedTowerController>();
  for (const auto& place : freeUpgradeUnits) std::erase(upgradedUnits, place);
  for (const auto& [wave, opened] : openedByWaveUnits) {
    for (const auto& place : opened.baseResourceCollectorControllers) {
      // A place of another kind gives an empty reference here, which matches nothing in the list.
      std::erase(upgradedUnits, Ref(place.As<UpgradedTowerController>()));
    }
  }
}

void SaveBaseLevel::InitializeDefenceUnits() {
  for (const auto& [wave, opened] : openedByWaveUnits) {
    // All are closed first, because TryOpenUnitsByWaveNumber passes over an active place and so
    // would not initialize it.
    for (const auto& place : opened.baseResourceCollectorControllers) place->Object().SetActive(false);
  }
  TryOpenUnitsByWaveNumber();

  const int placesCount = static_cast<int>(upgradedUnits.size());
  // With 8 stored and 5 places this gives 5: every tower is rebuilt and no place is left to build
  // on.
  State().spawnedUpgradedUnitsCount = std::min(State().spawnedUpgradedUnitsCount, placesCount);
  State().spawnedUpgradedUnitsLevels.resize(placesCount);
  for (int i = 0; i < placesCount; i++) InitializeMainUnit(i);
  // This has to follow the loop over the main places: InitializeMainUnit tells by the list's
  // length whether an amount was stored, and a list grown earlier would set places without an
  // entry to 0.
  State().currentSpawnedUnitsResourceAmount.resize(placesCount);
  for (int i = 0; i < std::ssize(freeUpgradeUnits); i++) InitializeFreeUnit(i);
  LevelManager::SaveCurrentLevelInfo();
}

void SaveBaseLevel::TryOpenUnitsByWaveNumber() {
  for (const auto& [wave, opened] : openedByWaveUnits) {
    // A key of 3 opens its places once NextWaveIndex is 3 or more, so a resumed run also gets
    // those of earlier waves.
    if (waveController->NextWaveIndex() < wave) continue;
    for (const auto& place : opened.baseResourceCollectorControllers) {
      if (!place || place->Object().IsActive()) continue;
      place->Object().SetActive(true);
      place->Initialize();
    }
  }
}

void SaveBaseLevel::ApplyRemotePrices(UpgradedTowerController& place) const {
  if (!levelRemoteInfo || levelRemoteInfo->overridenPricesCoefficients.empty()) return;
  place.SetPricesCoefficients(levelRemoteInfo->overridenPricesCoefficients);
}

// The places form a row: the built ones, the next to build, and the closed rest. With 5 places and
// a count of 2, places 0 and 1 get their towers back, 2 is activated if the level tutorial is
// completed, and 3 and 4 are switched off.
void SaveBaseLevel::InitializeMainUnit(int index) {
  UpgradedTowerController& place = *upgradedUnits[index];
  place.Initialize();
  ApplyRemotePrices(place);

  const int builtCount = State().spawnedUpgradedUnitsCount;
  if (index < builtCount) {
    place.SpawnUnit(true);
    place.Activate();
    RestoreUpgrades(place, State().spawnedUpgradedUnitsLevels[index]);
  } else if (index > builtCount) {
    place.Object().SetActive(false);
  } else if (SaveManager::IsLevelTutorialCompleted()) {
    place.Activate();
  }
  if (const auto& held = State().currentSpawnedUnitsResourceAmount; index < std::ssize(held)) {
    place.SetCurrentResourceAmount(CurrencyType::Steel, held[index]);
  }

  // Subscribed after the restore, so that rebuilding a tower above neither raises the count nor
  // stores the levels it passes through.
  place.OnSpawned.Subscribe(this, [this, index] { CountMainUnit(index); });
  place.OnUpgraded.Subscribe(this, [this, index](int upgradeLevel) {
    if (!IsRunInProgress()) return;
    State().spawnedUpgradedUnitsLevels[index] = upgradeLevel;
    LevelManager::SaveCurrentLevelInfo();
  });
}

void SaveBaseLevel::CountMainUnit(int index) {
  // The places open in order, so one below the count has only rebuilt a tower that it lost.
  if (!IsRunInProgress() || index < State().spawnedUpgradedUnitsCount) return;
  LevelManager::Count(&LevelSavedInfo::spawnedUpgradedUnitsCount);

  // If place 2 has just been built, it is already on, and 3 is the first that is switched off.
  // After the last place there is nothing to open.
  const auto next =
      std::ranges::find_if(upgradedUnits, [](const auto& place) { return !place->Object().IsActiveSelf(); });
  if (next == upgradedUnits.end()) return;
  (*next)->Activate();
  if (auto* popup = dynamic_cast<InGameResourceCurrencyPopup*>(&(*next)->GateCurrencyPopup())) {
    popup->PlayZoneCircleScaleAnimation();
  }
}

void SaveBaseLevel::InitializeFreeUnit(int index) {
  UpgradedTowerController& place = *freeUpgradeUnits[index];
  place.Initialize();
  place.Activate();
  ApplyRemotePrices(place);
  // An entry means that the tower stands, even without upgrades. Entries go by index because free
  // places are all open at once, so a plain count could not tell which are built.
  if (const int* upgrades = State().spawnedFreeUpgradedUnitsLevels.Find(index)) {
    place.SpawnUnit(true);
    RestoreUpgrades(place, *upgrades);
  }

  const auto store = [index](int upgradeLevel) {
    State().spawnedFreeUpgradedUnitsLevels[index] = upgradeLevel;
    LevelManager::SaveCurrentLevelInfo();
  };
  place.OnUpgraded.Subscribe(this, store);
  // A new tower needs its entry even before its first upgrade, or it would not be rebuilt. A level
  // that is already stored is kept.
  place.OnSpawned.Subscribe(this, [=] { store(State().spawnedFreeUpgradedUnitsLevels.ValueOr(index)); });
}

/// Runs after every frame, so that the Steel in a place is committed together with the balance it came from.
void SaveBaseLevel::SaveHeldSteel() {
  if (!IsRunInProgress()) return;
  std::vector<int>& stored = State().currentSpawnedUnitsResourceAmount;
  stored.resize(upgradedUnits.size());
  bool hasChanged = false;
  for (std::size_t i = 0; i < stored.size(); i++) {
    const int held = upgradedUnits[i]->CurrentResourceAmount().ValueOr(CurrencyType::Steel);
    // The exchange must run for each place, and `|=` does not short-circuit as `||` would. Stored
    // 0 and 20 against held 5 and 20 gives true, and one save for the frame.
    hasChanged |= std::exchange(stored[i], held) != held;
  }
  if (hasChanged) LevelManager::SaveCurrentLevelInfo();
}

int SaveBaseLevel::GetEarnedRankPoints() const {
  int points = 0;
  for (const auto& place : upgradedUnits) points += place->Stars();
  // Main towers with 3 and 1 stars and an advert-built one with 2 give 3 + 1 + 2 * 2 = 8.
  for (const auto& place : freeUpgradeUnits) points += place->Stars() * (place->IsBuiltForAds() ? 2 : 1);
  return points;
}

// Restoring a run relies on this too: RestoreUpgrades takes one call for one upgrade.
void SaveBaseLevel::UpgradeUnit(UpgradedTowerController& place) { place.UpgradeUnit(true); }

void SaveBaseLevel::CreateAllUnitsDebug() {
  for (const auto& place : upgradedUnits) place->CreateMaxUnitDebug();
}

void SaveBaseLevel::OneUpgradeForAllUnitsDebug() {
  for (const auto& place : upgradedUnits) place->SpawnAllResourcesDebug();
}

}  // namespace game
