#pragma once

// The configured tables of the card game: what a level costs and gives, and what salvage pays back.

#include "shell/data/CharacterParameters.h"

namespace game {

/// The step that takes a card to one level.
struct CardUpgradeInfo {
  /// Null when this level does not set the parameter.
  const UpgradedParameterInfo* TryGetUpgradeParameterInfo(CharacterParameterType parameterType) const;
  void Validate(Validator& validator) const;

  int upgradeCardsNeeded = 0;
  /// In Money.
  int price = 0;
  std::vector<UpgradedParameterInfo> upgradedParameterInfos;

  STEELHOLD_RECORD(CardUpgradeInfo, upgradeCardsNeeded, price, upgradedParameterInfos)
};

struct CardUpgradeInfoByLevel {
  int upgradeLevel = 0;
  CardUpgradeInfo cardUpgradeInfo;
};

/// The levels of one unit kind, from 1 up.
struct CardsUpgradesDictionary {
  void Validate(Validator& validator) const;

  OrderedMap<int, CardUpgradeInfo> cardUpgradesByLevel;

  STEELHOLD_RECORD(CardsUpgradesDictionary, cardUpgradesByLevel)
};

using CardsUpgradeTable = OrderedMap<CharacterType, CardsUpgradesDictionary>;

/// Look-ups in the card upgrade table, which is read from the configuration once per run. A kind that
/// the table lacks is treated as having no levels: it is at its last one and has no parameters.
class CardsUpgradeSequence {
 public:
  static const CardsUpgradeTable& CardsUpgradesByType();

  /// That level, or the last one when the table has no such level.
  static CardUpgradeInfoByLevel GetCardInfoUpgrade(CharacterType kind, int level);
  /// A level inherits a parameter from the nearest one below that sets it. -1 when the way down meets a
  /// level that is not in the table, and 0 when no level sets it.
  static float GetUnitParameterByLevel(CharacterType kind, CharacterParameterType parameter, int level);
  /// Every parameter that a unit of that level has. A level beyond the table counts as the last one.
  static UpgradeSettings GetUpgradeSettingsByLevel(CharacterType kind, int level);
  /// What the next level adds; 0 at the last one.
  static float GetParameterSubtractionByUpgrade(CharacterType kind, CharacterParameterType parameter,
                                                int currentLevel);
  static bool IsReachedMaxLevel(CharacterType kind, int currentLevel);
};

struct CardsRaritySprayingModel {
  void Validate(Validator& validator) const;

  RarityType rarity = RarityType::None;
  int refund = 0;

  STEELHOLD_RECORD(CardsRaritySprayingModel, rarity, refund)
};

/// The upgrade cards that salvaging one unit kind pays back, by rarity.
struct CardsSprayingModel {
  CharacterType characterType = CharacterType::None;
  std::vector<CardsRaritySprayingModel> cardsRefunds;

  STEELHOLD_RECORD(CardsSprayingModel, characterType, cardsRefunds)
};

/// Content writes just the list.
struct UpgradedParameters {
  static DataNode ExpandData(const DataNode& data);

  std::vector<UpgradedParameterInfo> parameters;

  STEELHOLD_RECORD(UpgradedParameters, parameters)
};

/// One level of a tower: the factor on its parameters, and what reaching it costs.
struct UpgradedMultiplier {
  void Validate(Validator& validator) const;

  float multiplier = 0;
  CurrencyValue price;
  int cardsCount = 0;

  STEELHOLD_RECORD(UpgradedMultiplier, multiplier, price, cardsCount)
};

struct TowerUpgrades {
  void Validate(Validator& validator) const;

  TowerUnitType towerUnitType = TowerUnitType::None;
  /// Entry 0 is one star, which is bought within a level.
  std::vector<UpgradedParameters> parametersByStars;
  /// Entry 0 is tower level 1, which is bought in the menu.
  std::vector<UpgradedMultiplier> upgradeMultipliers;
  int combatPower = 0;
  int levelNumberForSecondAbility = 0;

  STEELHOLD_RECORD(TowerUpgrades, towerUnitType, parametersByStars, upgradeMultipliers, combatPower,
                   levelNumberForSecondAbility)
};

}  // namespace game
