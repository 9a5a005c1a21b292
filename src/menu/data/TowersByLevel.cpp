/*
 * Finds a level's towers by walking the configured list in order; the first entry whose path
 * matches exactly wins, so a later duplicate has no effect.
 */
#include "menu/data/TowersByLevel.h"

namespace game {

STEELHOLD_REGISTER(TowersByLevel)

std::vector<TowerUnitType> TowersByLevel::GetUnitTypesByLevel(std::string_view levelPath) {
  for (const TowersInfo& info : Instance().upgradedUnitsByLevels) {
    if (info.levelPath == levelPath) return info.unitTypes;
  }
  return {};
}

}  // namespace game
