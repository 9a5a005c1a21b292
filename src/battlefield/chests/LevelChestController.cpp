/*
 * Manages two separate groups of chests in a level. At the start and after each completed wave,
 * TrySpawnChest either deals with the chest already in the slot or rolls for a new one, which
 * SpawnChest later puts on a free place and sends down by parachute. When that chest throws, its
 * place is freed, and an ordinary rewarded chest also clears the slot. Gold chests are set up once
 * at the start, and the index of each one emptied goes into the saved level state.
 */
#include "battlefield/chests/LevelChestController.h"

#include <algorithm>

#include "battlefield/chests/ResourcesBuilding.h"
#include "battlefield/chests/RewardedChest.h"
#include "battlefield/pickups/Resource.h"
#include "combat/units/Parashute.h"
#include "foundation/core/Extensions.h"
#include "level/run/LevelManager.h"
#include "level/run/SaveBaseLevel.h"
#include "level/waves/WaveController.h"
#include "shell/config/AbTestController.h"
#include "shell/config/ConfigRecords.h"
#include "shell/data/Checks.h"

namespace game {
namespace {

bool HoldsGold(const BaseChest& chest) {
  return std::ranges::any_of(chest.ResourcesToDrop(), [](const ResourceToDrop& entry) {
    return entry.resourceToDrop && entry.resourceToDrop->ResourceType() == CurrencyType::Gold;
  });
}

}  // namespace

STEELHOLD_REGISTER(LevelChestController)

DataNode ResourceToDropList::ExpandData(const DataNode& data) {
  return ExpandSoleField(data, "resourcesToDrop");
}

const BaseChest::Contents& ChestSpawnInfo::ContentsAt(int wavesDone, int waveCount, int chestsDropped) const {
  const auto& stages = fourthStartOverridenResourcesToDrop;
  const int stageCount = static_cast<int>(stages.size());
  // Stage -1 stands for the default contents. With 10 waves and 4 stages, wavesDone 0 gives 0.1 *
  // 4 - 1 = -0.6, rounded down to -1, and wavesDone 4 gives 0.5 * 4 - 1 = 1. Three chests dropped
  // by then raise that 1 to 2.
  const float progress = static_cast<float>(wavesDone + 1) / static_cast<float>(waveCount);
  const int byProgress = FloorToInt(progress * static_cast<float>(stageCount) - 1);
  // The upper limit is applied last, so an empty stage list gives -1 and falls back to the default
  // contents.
  const int stage = std::min(stageCount - 1, std::max(chestsDropped - 1, byProgress));
  return stage >= 0 && isDifferentResourcesByRespawn ? stages[stage].resourcesToDrop : resourcesToDrop;
}

void LevelChestController::WhenLoaded() {
  if (goldChests.empty()) SetGoldChests();
}

void LevelChestController::SetGoldChests() {
  // The order matters: the saved state names chests by their index in this list, so putting the
  // rewarded ones first would make existing saves hide the wrong chests.
  Extensions::AddRange(goldChests, GetComponentsInChildren<ChestLevelGold>());
  for (const auto& chest : GetComponentsInChildren<RewardedChest>()) {
    if (HoldsGold(*chest)) goldChests.emplace_back(chest);
  }
}

void LevelChestController::WhenStarted() {
  // Must be set first, as ChooseContents and FillGoldChests read the wave count from it.
  waveController = LevelManager::Instance().CurrentLevel().WaveController();
  WaveController::OnWaveCompleted.Subscribe(this, &LevelChestController::TrySpawnChest);
  TrySpawnChest();
  FillGoldChests();
}

void LevelChestController::FillGoldChests() {
  const auto settings = AbTestController::LevelGoldChestsSettings().value_or(LevelGoldChestsSettings{});
  const bool isLongLevel = waveController->WavesCount() >= settings.wavesToIncreaseValue;
  for (int index = 0; index < std::ssize(goldChests); index++) {
    const Ref<BaseChest>& chest = goldChests[index];
    // An emptied chest is skipped before the subscription below, so its index is not stored a
    // second time.
    if (std::ranges::count(LevelManager::CurrentLevelSavedInfo().collectedLevelGoldChests, index) > 0) {
      chest->Object().SetActive(false);
      continue;
    }
    if (chest.As<ChestLevelGold>()) chest->SetResourcesToDropValue(settings.freeChestResourcesToDrop);
    if (chest.As<RewardedChest>()) {
      chest->SetResourcesToDropValue(isLongLevel ? settings.adsChestIncreasedResourcesToDrop
                                                 : settings.adsChestResourcesToDrop);
    }
    // It is stored as emptied when it throws, so it pays then too.
    chest->PayWhenThrown();
    chest->OnResourcesDropped.Subscribe(this, [index] { GoldChest_OnResourcesDropped(index); });
  }
}

void LevelChestController::GoldChest_OnResourcesDropped(int index) {
  // Added before the event and the save, so that both already include it.
  LevelManager::CurrentLevelSavedInfo().collectedLevelGoldChests.push_back(index);
  OnChestLevelGoldResourcesDropped.Raise();
  LevelManager::SaveCurrentLevelInfo();
}

void LevelChestController::TrySpawnChest() {
  if (spawnedLevelChest) {
    if (AbTestController::ShouldChangeResourcesOnSpawnedChests()) {
      spawnedLevelChest->OverwriteResourcesToDrop(ChooseContents());
    }
    return;
  }
  const bool drops = Random().Value() <= chestAfterWaveInfo.spawnChance || shouldSpawnAnyway;
  // A miss arms the next roll and a drop disarms it, so two misses in a row cannot happen.
  shouldSpawnAnyway = !drops;
  // The contents are chosen now, not when the delay ends. Holding a reference works because it
  // points into chestAfterWaveInfo, a member of this controller.
  if (drops)
    After(delayToSpawnAfterWave, this, [this, &contents = ChooseContents()] { SpawnChest(contents); });
}

const BaseChest::Contents& LevelChestController::ChooseContents() const {
  return chestAfterWaveInfo.ContentsAt(waveController->NextWaveIndex(), waveController->WavesCount(),
                                       spawnsCount);
}

void LevelChestController::SpawnChest(const BaseChest::Contents& contents) {
  std::vector<Ref<SceneObject>> freePlaces = chestAfterWaveInfo.spawnPlaces;
  Extensions::RemoveSequence(freePlaces, occupiedSpawnTransforms);
  if (!chestAfterWaveInfo.chestPrefabToSpawn || freePlaces.empty()) return;

  const Ref<SceneObject> place = Extensions::RandomValue(freePlaces);
  occupiedSpawnTransforms.push_back(place);
  // Counts real drops only, not skipped ones; ContentsAt uses it to move the stage on.
  spawnsCount++;
  spawnedLevelChest =
      Instantiate(*chestAfterWaveInfo.chestPrefabToSpawn,
                  {.position = place->Position(), .rotation = place->Rotation(), .parent = &Object()});
  spawnedLevelChest->SetResourcesToDrop(contents);
  spawnedLevelChest->OnResourcesDropped.Subscribe(
      this, [this, place](BaseChest& chest) { SpawnedChest_OnResourcesDropped(chest, place); });
  descent.Play(*spawnedLevelChest);
}

void LevelChestController::SpawnedChest_OnResourcesDropped(const BaseChest& chest, Ref<SceneObject> place) {
  std::erase(occupiedSpawnTransforms, place);
  const auto* rewarded = dynamic_cast<const RewardedChest*>(&chest);
  if (!rewarded) return;
  // A VIP chest is the level's last: it keeps the slot.
  if (!rewarded->IsVipChest()) {
    spawnedLevelChest = nullptr;
    OnSimpleChestOpened.Raise();
  }
  LevelManager::Count(&LevelSavedInfo::rewardedSteelChestsWatchedCount);
  OnSteelRewardedChestShown.Raise();
}

}  // namespace game
