/*
 * Keeps two caches that are filled on first access, tower records by kind and a list of skills,
 * and writes a whole cache back through SaveManager after a change. The records are shared
 * pointers, so editing one edits the cache, but the edit is stored only by the next save. The two
 * lookups of skills by tower read SaveManager's list and not the cache, so they miss edits that
 * are not saved yet. After a cache is dropped, pointers handed out earlier no longer belong to it.
 */
#include "shell/cards/TowerStorages.h"

#include "foundation/core/Extensions.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/save/SaveManager.h"

namespace game {
namespace {

using SkillPtr = std::shared_ptr<TowerSavedAbilityInfo>;

Global<std::optional<TowerCardsStorage::Infos>> upgradedUnitInfos;
Global<std::optional<std::vector<SkillPtr>>> savedAbilities;

TowerCardsStorage::Infos& Towers() {
  // An empty optional means not loaded yet. A player without any tower record has a loaded but
  // empty map, which is not loaded again.
  if (!*upgradedUnitInfos) {
    auto& towers = upgradedUnitInfos->emplace();
    for (const auto& [kind, info] : SaveManager::TowersInfo())
      towers[kind] = std::make_shared<TowerCardSavedInfo>(info);
  }
  return **upgradedUnitInfos;
}

std::vector<SkillPtr>& Skills() {
  if (!*savedAbilities) {
    auto& skills = savedAbilities->emplace();
    for (const auto& skill : SaveManager::TowerSkills())
      skills.push_back(std::make_shared<TowerSavedAbilityInfo>(skill));
  }
  return **savedAbilities;
}

// `countIfNew` matters only when the key is absent. Equipping passes 1, so the skill counts as
// owned, while adding passes 0, so that adding 3 ends at 3 and not 4. The reference is to the
// shared record itself, so growth of the list does not move it.
TowerSavedAbilityInfo& FindOrAddSkill(std::string_view key, int countIfNew) {
  if (const SkillPtr skill = TowerSkillsStorage::GetTowerAbilityInfo(key)) return *skill;
  return *Skills().emplace_back(
      std::make_shared<TowerSavedAbilityInfo>(TowerSavedAbilityInfo{std::string(key), countIfNew}));
}

}  // namespace

const TowerCardsStorage::Infos& TowerCardsStorage::TowerUnitInfos() { return Towers(); }

OrderedMap<TowerUnitType, TowerCardSavedInfo> TowerCardsStorage::TowersUnitInfosNonCached() {
  OrderedMap<TowerUnitType, TowerCardSavedInfo> copies;
  for (const auto& [kind, info] : Towers()) copies[kind] = *info;
  return copies;
}

std::shared_ptr<TowerCardSavedInfo> TowerCardsStorage::GetTowerCardInfo(TowerUnitType kind, bool isNeedSave) {
  if (const auto* known = Towers().Find(kind)) return *known;
  auto fresh = std::make_shared<TowerCardSavedInfo>();
  // Without this the record stays outside the map: edits to it are never saved, and the next call
  // makes another.
  if (isNeedSave) {
    Towers()[kind] = fresh;
    SaveCurrentTowersInfo();
  }
  return fresh;
}

void TowerCardsStorage::ChangeUpgradeLevel(TowerUnitType kind, int level) {
  GetTowerCardInfo(kind)->levelNumber = level;
  SaveCurrentTowersInfo();
}

void TowerCardsStorage::AddCardsCount(TowerUnitType kind, int amount, std::string_view place) {
  const auto info = GetTowerCardInfo(kind);
  // Nothing clamps the result at 0: with 5 cards, an amount of -8 leaves -3.
  info->cardsCount = SaturatingAdd(info->cardsCount, amount);
  if (!place.empty()) AnalyticsManager::TrackTowerUnitsCards(kind, amount, amount > 0, place);
  SaveCurrentTowersInfo();
  // Raised after the save, so a listener that reads the stored towers finds the new count there.
  OnTowerCardsAdded.Raise(kind, info->cardsCount);
}

void TowerCardsStorage::SaveCurrentTowersInfo() { SaveManager::SetTowersInfo(TowersUnitInfosNonCached()); }

void TowerCardsStorage::DropCache() { upgradedUnitInfos->reset(); }

const std::vector<SkillPtr>& TowerSkillsStorage::SavedAbilities() { return Skills(); }

std::vector<TowerSavedAbilityInfo> TowerSkillsStorage::SaveAbilitiesNonCached() {
  return SaveManager::TowerSkills();
}

SkillPtr TowerSkillsStorage::GetTowerAbilityInfo(std::string_view key) {
  const auto found = std::ranges::find(Skills(), key, &TowerSavedAbilityInfo::key);
  return found == Skills().end() ? nullptr : *found;
}

int TowerSkillsStorage::GetSkillsCountByKey(std::string_view key) {
  const SkillPtr skill = GetTowerAbilityInfo(key);
  return skill ? skill->count : 0;
}

std::string TowerSkillsStorage::GetEquippedAbilityForTower(TowerUnitType kind, int slot) {
  for (const TowerSavedAbilityInfo& skill : SaveAbilitiesNonCached()) {
    // When several skills name the same slot, the first in saved order wins.
    if (std::ranges::count(skill.equippedTower, EquippedSkillInfo{kind, slot}) > 0) return skill.key;
  }
  return "";
}

std::vector<std::string> TowerSkillsStorage::GetAllAbilityForTower(TowerUnitType kind) {
  std::vector<std::string> keys;
  for (const TowerSavedAbilityInfo& skill : SaveAbilitiesNonCached()) {
    // The test is made once for each skill, so one that sits in two slots of the tower is listed
    // once.
    if (std::ranges::count(skill.equippedTower, kind, &EquippedSkillInfo::unitType) > 0)
      keys.push_back(skill.key);
  }
  return keys;
}

void TowerSkillsStorage::EquipAbility(std::string_view key, TowerUnitType kind, int slot) {
  // The slot is appended without a look at who holds it, and the count of a skill already owned
  // stays as it is. A caller that swaps skills has to unequip the old one itself.
  FindOrAddSkill(key, 1).equippedTower.push_back({kind, slot});
  Save();
  OnAbilityEquipped.Raise(kind);
}

void TowerSkillsStorage::UnEquipAbility(std::string_view key, TowerUnitType kind, int slot) {
  if (const SkillPtr skill = GetTowerAbilityInfo(key))
    Extensions::RemoveFirst(skill->equippedTower, {kind, slot});
  // Reached for an unknown key too, so the save and the event follow even when nothing was
  // removed.
  Save();
  OnAbilityUnequipped.Raise(kind);
}

void TowerSkillsStorage::AddSkill(std::string_view key, int amount, std::string_view place) {
  TowerSavedAbilityInfo& skill = FindOrAddSkill(key, 0);
  skill.count = SaturatingAdd(skill.count, amount);
  if (!place.empty()) AnalyticsManager::TrackTowerSkillCards(key, amount, amount > 0, place);
  Save();
}

void TowerSkillsStorage::Save() {
  std::vector<TowerSavedAbilityInfo> copies;
  for (const SkillPtr& skill : Skills()) copies.push_back(*skill);
  SaveManager::SetTowerSkills(copies);
}

void TowerSkillsStorage::DropCache() { savedAbilities->reset(); }

}  // namespace game
