#pragma once

// What the player owns for the towers: their cards and levels, and their skills.

#include "shell/cards/CardSavedInfo.h"

namespace game {

/// The level and the cards of each tower kind, loaded on first use. Every change is saved at once, and one
/// that names a `place` is reported to analytics. The records handed out are live.
class TowerCardsStorage {
 public:
  using Infos = OrderedMap<TowerUnitType, std::shared_ptr<TowerCardSavedInfo>>;

  /// With the new total.
  static inline GlobalEvent<TowerUnitType, int> OnTowerCardsAdded;

  static const Infos& TowerUnitInfos();
  static OrderedMap<TowerUnitType, TowerCardSavedInfo> TowersUnitInfosNonCached();
  /// Never null. A kind that has no record gets a fresh one, which is kept only if `isNeedSave`.
  static std::shared_ptr<TowerCardSavedInfo> GetTowerCardInfo(TowerUnitType kind, bool isNeedSave = true);

  static void ChangeUpgradeLevel(TowerUnitType kind, int level);
  /// A negative amount spends.
  static void AddCardsCount(TowerUnitType kind, int amount, std::string_view place);
  static void SaveCurrentTowersInfo();
  static void DropCache();
};

/// The tower skills that the player owns and the slots they sit in, loaded on first use. Every change is
/// saved at once. One skill may sit in several slots. The records handed out are live.
class TowerSkillsStorage {
 public:
  static inline GlobalEvent<TowerUnitType> OnAbilityEquipped;
  static inline GlobalEvent<TowerUnitType> OnAbilityUnequipped;

  static const std::vector<std::shared_ptr<TowerSavedAbilityInfo>>& SavedAbilities();
  static std::vector<TowerSavedAbilityInfo> SaveAbilitiesNonCached();
  /// Null for a skill that was never owned.
  static std::shared_ptr<TowerSavedAbilityInfo> GetTowerAbilityInfo(std::string_view key);
  static int GetSkillsCountByKey(std::string_view key);
  /// The skill's key; empty when the slot is free.
  static std::string GetEquippedAbilityForTower(TowerUnitType kind, int slot);
  static std::vector<std::string> GetAllAbilityForTower(TowerUnitType kind);

  /// A skill that was never owned is granted.
  static void EquipAbility(std::string_view key, TowerUnitType kind, int slot);
  static void UnEquipAbility(std::string_view key, TowerUnitType kind, int slot);
  static void AddSkill(std::string_view key, int amount, std::string_view place);
  static void Save();
  static void DropCache();
};

}  // namespace game
