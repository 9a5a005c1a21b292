#pragma once

#include "foundation/core/ScriptableObjectSingleton.h"
#include "shell/data/GameTypes.h"

namespace game {

struct TowersInfo {
  std::string levelPath;
  std::vector<TowerUnitType> unitTypes;

  STEELHOLD_RECORD(TowersInfo, levelPath, unitTypes)
};

/// The towers that each level brings, which open in the menu when it is won:
/// content/settings/TowersByLevel.yaml.
class TowersByLevel : public ScriptableObjectSingleton<TowersByLevel> {
 public:
  /// Empty for a level that is not listed.
  static std::vector<TowerUnitType> GetUnitTypesByLevel(std::string_view levelPath);

 private:
  std::vector<TowersInfo> upgradedUnitsByLevels;

  STEELHOLD_FIELDS(TowersByLevel, Asset, upgradedUnitsByLevels)
};

}  // namespace game
