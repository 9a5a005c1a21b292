#pragma once

#include "shell/cards/CardSavedInfo.h"

namespace game {

/// The player's unit cards and upgrade cards. They are loaded on first use and changed in place, and reach
/// the store when an operation is told to save. A change that names a `place` is reported to analytics.
/// Nothing here keeps a count from going below 0: the screen that spends decides what is affordable.
class UnitCardsStorage {
 public:
  /// With the new total.
  static inline GlobalEvent<CharacterType, int> OnUpgradeCardsValueChanged;
  static inline GlobalEvent<const CardPtr&> OnUnitCardAdded;
  static inline GlobalEvent<const CardPtr&> OnUnitCardRemoved;

  /// The live cards, in stored order. Copy the list before a loop that adds or removes any.
  static const std::vector<CardPtr>& UnitsCards();
  static std::vector<CardSavedInfo> UnitsCardsNonCached();
  static bool HasAnyUnitCard(CharacterType kind);
  static int UnitsCountByType(CharacterType kind);
  /// Null when no card has the key. With `create`, a level 1 card of the kind that the key begins with is
  /// then added and saved instead, under a key of its own.
  static CardPtr GetCardSavedInfo(std::string_view key, bool create = false, std::string_view place = "");

  static CardPtr AddUnitCard(CharacterType kind, int level, std::string_view place, bool save = true,
                             std::string_view secondPlace = "");
  /// Adds it unless its key is taken, and raises no event.
  static void AddUnitCard(CardPtr card, bool save = true, std::string_view place = "");
  /// Puts `card` where the one with that key is.
  static void SetNewCardSavedInfo(std::string_view key, CardPtr card, bool save = true);
  /// False when no card has the key.
  static bool RemoveCardSavedInfo(std::string_view key, bool save = true, std::string_view place = "");

  /// An unequipped common card with a fresh key. It is not added.
  static CardPtr CreateCardSavedInfo(CharacterType kind, int level);
  // These two neither raise an event nor save.
  static void AddToUnitCards(CardPtr card, std::string_view place);
  static void RemoveFromUnitCards(CardPtr card, std::string_view place);

  static const OrderedMap<CharacterType, int>& UpgradeCardsCountByType();
  static OrderedMap<CharacterType, int> UpgradeCardsCountByTypeNonCached();
  static int GetUpgradesCardByType(CharacterType kind);
  /// A negative amount spends.
  static void AddUpgradeCards(CharacterType kind, int amount, std::string_view place, bool save = true);
  static void LogUpgradeCards(CharacterType kind, int amount, std::string_view place);

  static void SaveUnitsCards();
  static void SaveUpgradesCards();
  static void SaveAll();
  /// Forgets what is loaded, and loads and saves it anew.
  static void Clear();
  /// Forgets what is loaded, and writes nothing.
  static void DropCaches();
};

}  // namespace game
