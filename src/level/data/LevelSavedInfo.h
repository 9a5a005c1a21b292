#pragma once

// What is saved of a level in progress, so that it can be continued after a restart.

#include "shell/data/GameTypes.h"

namespace game {

/// The lists are empty until the level fills them, and may have been saved by a level of another shape.
struct LevelSavedInfo {
  LevelSavedInfo() = default;
  explicit LevelSavedInfo(std::string levelName) : levelName(std::move(levelName)) {}

  void Validate(Validator& validator) const;

  /// The snake-case name of the level's template; empty when no level is in progress.
  std::string levelName;
  int spawnedUpgradedUnitsCount = 0;
  /// By main tower place.
  std::vector<int> spawnedUpgradedUnitsLevels;
  /// By the index of a free tower place, once its tower is built.
  OrderedMap<int, int> spawnedFreeUpgradedUnitsLevels;
  /// The Steel already paid into each main tower place.
  std::vector<int> currentSpawnedUnitsResourceAmount;
  /// 0 when there is nothing to restore.
  float baseHealthPoint = 0;
  /// Of the next wave to play.
  int waveIndex = 0;
  int rewardedSteelChestsWatchedCount = 0;
  int reviveCount = 0;
  bool wasStartChestSpawned = false;
  std::vector<int> collectedLevelGoldChests;

  // The rest is for the analytics report.
  int reviveAfterBaseDestroyCount = 0;
  int startedWavesCount = 0;
  int endedWavesCount = 0;
  int squadPersonDiedCount = 0;
  int allSquadDiedCount = 0;
  int towerUpgradesCount = 0;
  int baseRestoreHeathCount = 0;
  int rescueBombUsageCount = 0;
  int defenceObstacleBuildCount = 0;
  float levelGameplayTime = 0;      // seconds
  float outOfWaveGameplayTime = 0;  // seconds
  int vehicleUsageCount = 0;
  int fullUpgradeTowersCount = 0;
  int outOfBaseOpenedChestsCount = 0;
  /// The main base's, 0..100.
  float towerHealthPercent = 0;

  STEELHOLD_RECORD(LevelSavedInfo, levelName, spawnedUpgradedUnitsCount, spawnedUpgradedUnitsLevels,
                   spawnedFreeUpgradedUnitsLevels, currentSpawnedUnitsResourceAmount, baseHealthPoint,
                   waveIndex, rewardedSteelChestsWatchedCount, reviveCount, wasStartChestSpawned,
                   collectedLevelGoldChests, reviveAfterBaseDestroyCount, startedWavesCount, endedWavesCount,
                   squadPersonDiedCount, allSquadDiedCount, towerUpgradesCount, baseRestoreHeathCount,
                   rescueBombUsageCount, defenceObstacleBuildCount, levelGameplayTime, outOfWaveGameplayTime,
                   vehicleUsageCount, fullUpgradeTowersCount, outOfBaseOpenedChestsCount, towerHealthPercent)
};

/// The balances at the last wave boundary, which leaving a level rolls back to.
struct WaveSavedInfo {
  /// With the Money and Gold that are stored now.
  static WaveSavedInfo Now(int wave = 0);

  /// Whether there is anything to roll back: the stored Money or Gold has changed since.
  bool IsCanBeUsed() const;
  void Validate(Validator& validator) const;

  int wave = 0;
  int lastWaveStartMoney = 0;
  int lastWaveStartGold = 0;

  STEELHOLD_RECORD(WaveSavedInfo, wave, lastWaveStartMoney, lastWaveStartGold)
};

/// The damage that one tower place has dealt in this level.
struct DefendUnitDamageInfo {
  void Validate(Validator& validator) const;

  TowerUnitType type = TowerUnitType::None;
  float damage = 0;

  STEELHOLD_RECORD(DefendUnitDamageInfo, type, damage)
};

}  // namespace game
