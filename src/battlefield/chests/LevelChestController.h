#pragma once

#include <vector>

#include "battlefield/chests/BaseChest.h"
#include "battlefield/chests/ParachuteDrop.h"

namespace game {

class WaveController;

/// The contents of a dropped chest at one stage of the level. Content writes just the list.
struct ResourceToDropList {
  static DataNode ExpandData(const DataNode& data);

  BaseChest::Contents resourcesToDrop;

  STEELHOLD_RECORD(ResourceToDropList, resourcesToDrop)
};

/// The chest that is dropped between waves.
struct ChestSpawnInfo {
  /// The stage follows the share of the waves that are done, but never lags the chests already dropped by
  /// more than one.
  const BaseChest::Contents& ContentsAt(int wavesDone, int waveCount, int chestsDropped) const;

  /// Without one nothing drops.
  Ref<BaseChest> chestPrefabToSpawn;
  /// Until the first stage is reached.
  BaseChest::Contents resourcesToDrop;
  bool isDifferentResourcesByRespawn = false;
  std::vector<ResourceToDropList> fourthStartOverridenResourcesToDrop;
  std::vector<Ref<SceneObject>> spawnPlaces;
  /// A failed roll makes the next one certain.
  float spawnChance = 1;

  STEELHOLD_RECORD(ChestSpawnInfo, chestPrefabToSpawn, resourcesToDrop, isDifferentResourcesByRespawn,
                   fourthStartOverridenResourcesToDrop, spawnPlaces, spawnChance)
};

/// Drops a rewarded chest into its level at the start and after waves, one at a time, and looks after the
/// gold chests below it: it fills them from the configuration, and keeps opened ones away when the level is
/// resumed. With no free place a drop is skipped.
class LevelChestController : public Component {
 public:
  /// When a dropped rewarded chest has thrown its pickups, and has been counted in the level's state.
  static inline GlobalEvent<> OnSteelRewardedChestShown;
  /// Just before that, unless it is a VIP chest.
  static inline GlobalEvent<> OnSimpleChestOpened;
  static inline GlobalEvent<> OnChestLevelGoldResourcesDropped;

 protected:
  void WhenLoaded() override;
  void WhenStarted() override;

 private:
  void SetGoldChests();
  void FillGoldChests();
  static void GoldChest_OnResourcesDropped(int index);

  void TrySpawnChest();
  const BaseChest::Contents& ChooseContents() const;
  void SpawnChest(const BaseChest::Contents& contents);
  void SpawnedChest_OnResourcesDropped(const BaseChest& chest, Ref<SceneObject> place);

  ChestSpawnInfo chestAfterWaveInfo;
  /// Found below it unless content lists them. The level's state names them by index.
  std::vector<Ref<BaseChest>> goldChests;
  float delayToSpawnAfterWave = 5;
  ParachuteDrop descent;

  Ref<WaveController> waveController;
  Ref<BaseChest> spawnedLevelChest;
  std::vector<Ref<SceneObject>> occupiedSpawnTransforms;
  int spawnsCount = 0;
  bool shouldSpawnAnyway = false;

  STEELHOLD_FIELDS(LevelChestController, Component, chestAfterWaveInfo, goldChests, delayToSpawnAfterWave,
                   descent)
};

}  // namespace game
