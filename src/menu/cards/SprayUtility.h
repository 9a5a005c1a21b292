#pragma once

#include "shell/cards/CardSavedInfo.h"

namespace game {

/// What one card is worth when it leaves the collection.
struct SprayUnitCard {
  CharacterType characterType = CharacterType::None;
  std::string savedCardKey;
  const CommonUnitCardData* commonUnitCardData = nullptr;
  RarityType rarity = RarityType::None;
  /// Upgrade cards paid back.
  int upgradeCardsNeeded = 0;
  /// Money paid back.
  int upgradePrice = 0;
  int cardLevel = 0;
};

/// The rules for giving up a card, by salvage or in a merge.
class SprayUtility {
 public:
  /// A card pays back what its levels cost, and the upgrade cards that its rarity is worth. Throws when the
  /// configuration has no tables for its kind.
  static SprayUnitCard Convert(const ISprayable& unitCard);
  /// Whether that card is stored, and another one would be left in the squad.
  static bool CanGiveUp(std::string_view key);
};

}  // namespace game
