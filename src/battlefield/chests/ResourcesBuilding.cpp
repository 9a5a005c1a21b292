/*
 * Opens free chests by the time spent in their zone. Trigger calls start and stop the count,
 * EachFrame advances it and calls Drop when it is full, and CharacterExit is the common reset for
 * leaving, losing the squad, opening and a parachute drop. SpawnedChest adds a cycle on top: each
 * completed wave rolls for a respawn, which closes an opened chest and drops it in again.
 */
#include "battlefield/chests/ResourcesBuilding.h"

#include "battlefield/chests/RewardedChestView.h"
#include "battlefield/pickups/Resource.h"
#include "combat/squad/PlayerController.h"
#include "combat/squad/PointToFollow.h"
#include "combat/units/Parashute.h"
#include "engine/ui/Image.h"
#include "level/run/LevelManager.h"
#include "level/waves/WaveController.h"
#include "shell/analytics/AnalyticKeys.h"
#include "shell/services/ZorbelController.h"

namespace game {

STEELHOLD_REGISTER(ResourcesBuilding)
STEELHOLD_REGISTER(StartingChest)
STEELHOLD_REGISTER(SpawnedChest)
STEELHOLD_REGISTER(ChestLevelGold)

void ResourcesBuilding::Validate(Validator& validator) const {
  BaseChest::Validate(validator);
  validator.Require(openProgressImage, "a free chest needs its openProgressImage");
}

void ResourcesBuilding::WhenTriggerEntered(Collider& other) {
  if (isOpened || !IsSquadLeader(other)) return;
  canUpdate = true;
  currentOpenTime = 0;
}

void ResourcesBuilding::WhenTriggerLeft(Collider& other) {
  if (!isOpened && IsSquadLeader(other)) CharacterExit();
}

void ResourcesBuilding::CharacterExit() {
  canUpdate = false;
  currentOpenTime = 0;
  UpdateFill();
}

void ResourcesBuilding::EachFrame() {
  if (!canUpdate) return;
  PlayerController* squad = PlayerController::Current();
  // Ends the count without waiting for a trigger to report that the leader has left.
  if (!squad || squad->AliveFriendlyCharacters().empty()) return CharacterExit();
  // Filling comes before the check, so the image is full in the frame that opens. With openTime 1
  // and frames of 0.25 seconds, the fifth frame reads 1 and drops.
  UpdateFill();
  if (currentOpenTime >= openTime) return Drop();
  currentOpenTime += Time::Delta();
}

void ResourcesBuilding::UpdateFill() { openProgressImage->SetFillAmount(currentOpenTime / openTime); }

void ResourcesBuilding::DropResources() {
  // Needed here because WhenTriggerLeft ignores an opened chest and would leave the image full.
  CharacterExit();
  ZorbelController::TrackEvent(AnalyticKeys::CHEST_OPENED, 0, 0, chestPlaceForAnalytic);
  LevelManager::Count(&LevelSavedInfo::outOfBaseOpenedChestsCount);
  BaseChest::DropResources();
}

void ResourcesBuilding::PrepareToLandOnParachute() {
  CharacterExit();
  BaseChest::PrepareToLandOnParachute();
}

void StartingChest::WhenCreated() {
  ResourcesBuilding::WhenCreated();
  chestPlaceForAnalytic = "base";
}

void SpawnedChest::WhenCreated() {
  ResourcesBuilding::WhenCreated();
  WaveController::OnWaveCompleted.Subscribe(this, &SpawnedChest::RollForRespawn);
}

void SpawnedChest::RollForRespawn() {
  if (Random().Value() <= spawnChance)
    After(delayToSpawnAfterWave, this, &SpawnedChest::Respawn).OnRealTime();
}

void SpawnedChest::Respawn() {
  // Checked after the delay, not at the roll, so a chest opened while the timer runs still comes
  // back.
  if (!isOpened) return;
  Close();
  descent.Play(*this);
}

void SpawnedChest::MakeInactive() {
  // Set directly and not through Drop, so nothing is thrown or counted, yet Respawn can still
  // bring the chest back.
  isOpened = true;
  Object().SetActive(false);
}

void ChestLevelGold::Validate(Validator& validator) const {
  ResourcesBuilding::Validate(validator);
  validator.Require(rewardedChestView, "a gold chest needs its rewardedChestView");
}

void ChestLevelGold::WhenStarted() {
  ResourcesBuilding::WhenStarted();
  rewardedChestView->Initialize(resourcesToDrop);
}

}  // namespace game
