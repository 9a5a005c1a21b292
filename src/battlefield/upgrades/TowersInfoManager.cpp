/*
 * Works out which skills a tower may take and how far the player has got with each kind of tower.
 * Skill keys are derived when the list is loaded, and the lookups by key or by tower walk that
 * list. The first level of each tower comes from one pass over the level sequence, is kept in a
 * global, and is compared with the last completed level. Equipped skills are stored as keys and
 * are turned back into settings here.
 */
#include "battlefield/upgrades/TowersInfoManager.h"

#include "combat/skills/BaseSkillSettings.h"
#include "foundation/core/Extensions.h"
#include "foundation/text/StringExtensions.h"
#include "level/data/LevelConfig.h"
#include "level/run/LevelsSequence.h"
#include "menu/data/TowersByLevel.h"
#include "shell/cards/TowerStorages.h"
#include "shell/cards/UpgradeTables.h"
#include "shell/config/AbTestController.h"
#include "shell/flow/ProgressManager.h"

namespace game {
namespace {

Global<std::optional<OrderedMap<TowerUnitType, int>>> towersByLocationNumber;

OrderedMap<TowerUnitType, int> FindFirstLevels() {
  OrderedMap<TowerUnitType, int> firstLevels;
  int number = 0;
  for (const auto& level : LevelsSequence::LevelPrefabPathList().levels) {
    number++;
    for (const TowerUnitType type : TowersByLevel::GetUnitTypesByLevel(level.path)) {
      // Levels are walked in order, so the earliest one wins: a tower in levels 3 and 5 gets 3.
      if (!firstLevels.Contains(type)) firstLevels[type] = number;
    }
  }
  return firstLevels;
}

}  // namespace

STEELHOLD_REGISTER(TowersSkills)

void TowersSkills::WhenLoaded() {
  for (TowersSkillsInfo& info : towersAbilitiesInfos) {
    if (info.abilitySettings) info.key = StringExtensions::ToSnakeCase(info.abilitySettings->Name());
  }
}

void TowersSkills::Validate(Validator& validator) const {
  for (const TowersSkillsInfo& info : towersAbilitiesInfos) {
    validator.Require(info.abilitySettings, "a skill needs its settings");
    // The entry counts itself, so 1 means unique. Settings whose names share a snake-case form
    // clash here; otherwise the maps below would keep the last of them and the lookup by key would
    // find the first.
    validator.Require(std::ranges::count(towersAbilitiesInfos, info.key, &TowersSkillsInfo::key) == 1,
                      "two skills have the key " + info.key);
  }
}

const std::vector<TowersSkillsInfo>& TowersSkills::TowersSkillsInfos() {
  return Instance().towersAbilitiesInfos;
}

TowersSkills::Skills TowersSkills::AllAvailableSkills() {
  Skills skills;
  for (const TowersSkillsInfo& info : TowersSkillsInfos()) skills[info.key] = info.abilitySettings;
  return skills;
}

TowersSkills::Skills TowersSkills::GetAvailableAbilitiesForTowers(TowerUnitType type) {
  Skills skills;
  for (const TowersSkillsInfo& info : TowersSkillsInfos()) {
    if (std::ranges::count(info.availableUnits, type) > 0) skills[info.key] = info.abilitySettings;
  }
  return skills;
}

BaseSkillSettings* TowersSkills::GetAbilityByKey(std::string_view key) {
  // Both calls return the same vector by reference, so their iterators can be compared.
  const auto found = std::ranges::find(TowersSkillsInfos(), key, &TowersSkillsInfo::key);
  return found == TowersSkillsInfos().end() ? nullptr : found->abilitySettings.Get();
}

const OrderedMap<TowerUnitType, int>& TowersInfoManager::TowersByLocationNumber() {
  if (!*towersByLocationNumber) *towersByLocationNumber = FindFirstLevels();
  return **towersByLocationNumber;
}

bool TowersInfoManager::IsTowerUnitOpened(TowerUnitType type, int& locationNumberForOpening) {
  locationNumberForOpening = TowersByLocationNumber().ValueOr(type);
  // The first test keeps a tower without a level shut, as 0 would pass the second. A tower first
  // seen in level 3 opens once level 3 is completed.
  return locationNumberForOpening > 0 && locationNumberForOpening <= ProgressManager::LastCompletedLevel();
}

std::vector<TowerUnitType> TowersInfoManager::AllAvailableTowersNonCached() {
  return TowersByLocationNumber().Keys();
}

bool TowersInfoManager::IsMaxUpgrades(TowerUnitType type) {
  const TowerUpgrades* entry = FindTowerUpgrades(type);
  // A missing entry ends the test before any card is looked up. With five multipliers, a card at
  // level 5 is at the maximum and one at level 4 is not.
  return !entry ||
         TowerCardsStorage::GetTowerCardInfo(type)->levelNumber >= std::ssize(entry->upgradeMultipliers);
}

std::vector<Ref<BaseSkillSettings>> TowersInfoManager::GetTowerSkills(TowerUnitType type) {
  std::vector<Ref<BaseSkillSettings>> skills;
  for (const std::string& key : TowerSkillsStorage::GetAllAbilityForTower(type)) {
    // Keys follow the names of the settings, so renaming a skill's settings makes the keys stored
    // before that unknown.
    if (BaseSkillSettings* skill = TowersSkills::GetAbilityByKey(key)) {
      skills.emplace_back(skill);
    } else {
      LogWarning("The tower {} has the unknown skill '{}'", NameOf(type), key);
    }
  }
  return skills;
}

const TowerUpgrades* TowersInfoManager::FindTowerUpgrades(TowerUnitType type) {
  const auto& entries = AbTestController::TowerUpgrades();
  const auto found = std::ranges::find(entries, type, &TowerUpgrades::towerUnitType);
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace game
