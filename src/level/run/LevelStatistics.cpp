/*
 * Gathers the damage and the time of a run in memory and writes them to the save at a pause and
 * when the scene or the game goes away. The damage totals are loaded on creation, kept or reset
 * once the level exists, and then raised by listeners on every tower and squad member. Listeners
 * are attached as units appear, so damage dealt before that is not counted. The time total is a
 * stored part plus the frames since the last save.
 */
#include "level/run/LevelStatistics.h"

#include "battlefield/places/UpgradedTowerController.h"
#include "combat/squad/FollowerPlayer.h"
#include "combat/squad/PlayerController.h"
#include "level/run/LevelManager.h"
#include "level/run/SaveBaseLevel.h"
#include "shell/save/SaveManager.h"

namespace game {

STEELHOLD_REGISTER(DefendUnitsDamageController)
STEELHOLD_REGISTER(LevelTimingController)

void DefendUnitsDamageController::WhenCreated() {
  LevelManager::OnLevelCreated.Subscribe(this, &DefendUnitsDamageController::LevelManager_OnLevelCreated);
  PlayerController::OnCharactersLanded.Subscribe(this, &DefendUnitsDamageController::AttachSquad);
  PlayerController::OnCharacterRespawned.Subscribe(this, &DefendUnitsDamageController::AttachMember);
  defendUnitDamageInfos = SaveManager::DefendUnitDamageInfos();
  totalPlayerUnitsDamage = SaveManager::TotalPlayerUnitsDamage();
}

void DefendUnitsDamageController::SaveCurrentDefenceInfo() const {
  SaveManager::SetDefendUnitDamageInfos(defendUnitDamageInfos);
  SaveManager::SetTotalPlayerUnitsDamage(totalPlayerUnitsDamage);
}

float DefendUnitsDamageController::TotalTowersDamage() const {
  float total = 0;
  for (const DefendUnitDamageInfo& info : defendUnitDamageInfos) total += info.damage;
  return total;
}

void DefendUnitsDamageController::LevelManager_OnLevelCreated(bool isNewLevel) {
  const auto& level = LevelManager::Instance().CurrentLevel();
  auto places = level.UpgradedDefenceUnits();
  std::ranges::copy(level.FreeUpgradeUnits(), std::back_inserter(places));
  // Stored entries fit only a level with as many places: 6 entries against 5 places are thrown
  // away and rebuilt at zero, even when the run is being continued.
  if (isNewLevel || defendUnitDamageInfos.size() != places.size()) {
    defendUnitDamageInfos.clear();
    for (const auto& place : places) defendUnitDamageInfos.push_back({place->TowerUnitType()});
    totalPlayerUnitsDamage = 0;
    SaveCurrentDefenceInfo();
  }
  for (const auto& place : places) {
    AttachTower(*place);
    // A place may still be empty, in which case the call above did nothing. This attaches whatever
    // tower is spawned there later.
    place->OnSpawned.Subscribe(this, [this, place] { AttachTower(*place); });
  }
}

void DefendUnitsDamageController::AttachTower(const UpgradedTowerController& place) {
  if (!place.SpawnedUnit()) return;
  place.SpawnedUnit()->OnCausedDamage.Subscribe(
      this, [this, type = place.TowerUnitType()](BaseUnit&, float damage) {
        const auto entry = std::ranges::find(defendUnitDamageInfos, type, &DefendUnitDamageInfo::type);
        if (entry != defendUnitDamageInfos.end()) entry->damage += damage;
      });
}

void DefendUnitsDamageController::AttachSquad() {
  for (const auto& member : PlayerController::Instance().AllCharacters()) AttachMember(*member);
}

void DefendUnitsDamageController::AttachMember(BaseUnit& member) {
  // A member that drops in again without having died is still attached.
  member.OnCausedDamage.Unsubscribe(this);
  // With two subscriptions a single hit of 10 would add 20.
  member.OnCausedDamage.Subscribe(this,
                                  [this](BaseUnit&, float damage) { totalPlayerUnitsDamage += damage; });
}

void LevelTimingController::WhenCreated() {
  savedLevelTime = SaveManager::SavedLevelTime();
  LevelManager::OnLevelCreated.Subscribe(this, [this](bool isNewLevel) {
    if (isNewLevel) SetSavedLevelTime(0);
  });
}

void LevelTimingController::SaveLevelTime() {
  // The unsaved part is zeroed as it is moved, so LevelTime stays the same and a second save adds
  // nothing: 100 and 5 become 105 and 0.
  SetSavedLevelTime(savedLevelTime + std::exchange(addedLevelTime, 0));
}

void LevelTimingController::SetSavedLevelTime(float seconds) {
  savedLevelTime = seconds;
  SaveManager::SetSavedLevelTime(seconds);
}

}  // namespace game
