#pragma once

// The player's collection as it is saved: unit cards, upgrade cards, tower cards and tower skills.

#include "shell/data/GameTypes.h"

namespace game {

struct CommonUnitCardData;

/// A unit card, stored or on screen, that can be valued for salvage.
class ISprayable {
 public:
  virtual game::CharacterType CharacterType() const = 0;
  virtual RarityType Rarity() const = 0;
  virtual int CardLevel() const = 0;
  virtual std::string SavedCardKey() const = 0;
  /// Null when the kind has no display data.
  virtual const game::CommonUnitCardData* CommonUnitCardData() const = 0;

  virtual ~ISprayable() = default;
};

struct CardSavedInfo : ISprayable {
  static constexpr int NO_PLACE = -1;

  /// The one card that a new player owns.
  static CardSavedInfo FirstSoldier();

  game::CharacterType CharacterType() const override { return characterType; }
  RarityType Rarity() const override { return cardRarity; }
  int CardLevel() const override { return cardLevel; }
  std::string SavedCardKey() const override { return key; }
  const game::CommonUnitCardData* CommonUnitCardData() const override;

  void Validate(Validator& validator) const;

  game::CharacterType characterType = game::CharacterType::None;
  int cardLevel = 0;
  /// Unique within the collection.
  std::string key;
  bool isEquipped = false;
  int fieldPlaceIndex = NO_PLACE;
  RarityType cardRarity = RarityType::Common;

  STEELHOLD_RECORD(CardSavedInfo, characterType, cardLevel, key, isEquipped, fieldPlaceIndex, cardRarity)
};

/// A live card of the collection. Whoever holds one sees later changes, and may outlast its removal.
using CardPtr = std::shared_ptr<CardSavedInfo>;

struct UpgradeCardsSavedInfo {
  OrderedMap<CharacterType, int> upgradeCardsCountByType;

  STEELHOLD_RECORD(UpgradeCardsSavedInfo, upgradeCardsCountByType)
};

struct TowerCardSavedInfo {
  void Validate(Validator& validator) const;

  /// The level bought in the towers menu.
  int levelNumber = 1;
  int cardsCount = 0;

  STEELHOLD_RECORD(TowerCardSavedInfo, levelNumber, cardsCount)
};

struct EquippedSkillInfo {
  void Validate(Validator& validator) const;
  bool operator==(const EquippedSkillInfo&) const = default;

  TowerUnitType unitType = TowerUnitType::None;
  int placeIndex = 0;

  STEELHOLD_RECORD(EquippedSkillInfo, unitType, placeIndex)
};

/// One tower skill: how many are owned, and the slots that it sits in.
struct TowerSavedAbilityInfo {
  void Validate(Validator& validator) const;

  std::string key;
  int count = 0;
  std::vector<EquippedSkillInfo> equippedTower;

  STEELHOLD_RECORD(TowerSavedAbilityInfo, key, count, equippedTower)
};

}  // namespace game
