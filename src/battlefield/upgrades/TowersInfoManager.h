#pragma once

#include <string>
#include <vector>

#include "foundation/core/ScriptableObjectSingleton.h"
#include "shell/data/GameTypes.h"

namespace game {

class BaseSkillSettings;
struct TowerUpgrades;

struct TowersSkillsInfo {
  /// Under which the skill is stored. Loading sets it to the snake-case name of the settings.
  std::string key;
  Ref<BaseSkillSettings> abilitySettings;
  std::vector<TowerUnitType> availableUnits;

  STEELHOLD_RECORD(TowersSkillsInfo, abilitySettings, availableUnits)
};

/// Which skills there are for towers, and which towers may take each: content/settings/TowersSkills.yaml.
class TowersSkills : public ScriptableObjectSingleton<TowersSkills> {
 public:
  using Skills = OrderedMap<std::string, Ref<BaseSkillSettings>>;

  static const std::vector<TowersSkillsInfo>& TowersSkillsInfos();
  static Skills AllAvailableSkills();
  static Skills GetAvailableAbilitiesForTowers(TowerUnitType type);
  /// Null for an unknown key.
  static BaseSkillSettings* GetAbilityByKey(std::string_view key);

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;

 private:
  std::vector<TowersSkillsInfo> towersAbilitiesInfos;

  STEELHOLD_FIELDS(TowersSkills, Asset, towersAbilitiesInfos)
};

/// What the player's progress and the configuration say about each kind of tower.
class TowersInfoManager {
 public:
  /// The number of the first level that has each tower, counted from 1. Worked out once for each run.
  static const OrderedMap<TowerUnitType, int>& TowersByLocationNumber();
  /// Whether that level has been won. A tower that no level has is never open, and gets the number 0.
  static bool IsTowerUnitOpened(TowerUnitType type, int& locationNumberForOpening);
  static std::vector<TowerUnitType> AllAvailableTowersNonCached();
  /// Whether its cards have bought every level. True for a tower without an entry in "tower_upgrades".
  static bool IsMaxUpgrades(TowerUnitType type);
  /// Those that are equipped. A stored key that names no skill is left out with a warning.
  static std::vector<Ref<BaseSkillSettings>> GetTowerSkills(TowerUnitType type);
  /// Its entry in "tower_upgrades"; null when there is none.
  static const TowerUpgrades* FindTowerUpgrades(TowerUnitType type);
};

}  // namespace game
