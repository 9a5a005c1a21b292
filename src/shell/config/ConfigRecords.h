#pragma once

// Small records of the remote configuration that more than one part of the game reads.

#include "foundation/Prelude.h"

namespace game {

struct PackageBoostSettings {
  void Validate(Validator& validator) const;

  bool isBoostAvailable = false;
  int boostMultiplayer = 0;

  STEELHOLD_RECORD(PackageBoostSettings, isBoostAvailable, boostMultiplayer)
};

struct ReviveForGoldSettings {
  void Validate(Validator& validator) const;

  bool isReviveForGold = false;
  int revivePrice = 0;

  STEELHOLD_RECORD(ReviveForGoldSettings, isReviveForGold, revivePrice)
};

/// What a chest holds, and in how many pieces it drops.
struct ChestResourcesValue {
  void Validate(Validator& validator) const;

  int resourceAmount = 0;
  int resourcesToDrop = 0;

  STEELHOLD_RECORD(ChestResourcesValue, resourceAmount, resourcesToDrop)
};

struct LevelGoldChestsSettings {
  ChestResourcesValue freeChestResourcesToDrop;
  ChestResourcesValue adsChestResourcesToDrop;
  ChestResourcesValue adsChestIncreasedResourcesToDrop;
  int wavesToIncreaseValue = 0;

  STEELHOLD_RECORD(LevelGoldChestsSettings, freeChestResourcesToDrop, adsChestResourcesToDrop,
                   adsChestIncreasedResourcesToDrop, wavesToIncreaseValue)
};

/// Names a level's template. Content writes just the path.
struct LevelPath {
  static DataNode ExpandData(const DataNode& data);
  void Validate(Validator& validator) const;
  bool operator==(const LevelPath&) const = default;

  std::string path;

  STEELHOLD_RECORD(LevelPath, path)
};

/// Levels in playing order. Content writes just the list.
struct LevelPathList {
  static DataNode ExpandData(const DataNode& data);

  std::vector<LevelPath> levels;

  STEELHOLD_RECORD(LevelPathList, levels)
};

}  // namespace game
