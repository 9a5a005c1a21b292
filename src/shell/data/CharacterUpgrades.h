#pragma once

#include "shell/data/CharacterParameters.h"

namespace game {

struct CharacterUpgradesList {
  /// From level 1 up.
  std::vector<UpgradeSettings> upgrades;

  STEELHOLD_RECORD(CharacterUpgradesList, upgrades)
};

struct LevelUpgradesSequence {
  std::vector<CharacterType> upgrades;

  STEELHOLD_RECORD(LevelUpgradesSequence, upgrades)
};

/// A settings asset that upgrades whole unit kinds, in a set order. The game now levels single cards
/// instead (`CardsUpgradeSequence`).
class CharacterUpgrades : public Asset {
 public:
  std::optional<UpgradeSettings> GetNextUpgradeByCharacter(CharacterType kind) const;
  /// Every level past the list is its last one, scaled once by the two final factors.
  std::optional<UpgradeSettings> GetCharacterUpgradeByLevelNumber(CharacterType kind, int levelNumber) const;
  /// These two fall back to all kinds, shuffled, once the sequences have run out.
  std::vector<CharacterType> GetUpgradeSequenceByLevelNumber(int levelNumber) const;
  std::vector<CharacterType> GetCurrentUpgradeList() const;
  static void IncrementUpgradeIndex();

 private:
  std::vector<CharacterType> ShuffledKinds() const;

  OrderedMap<CharacterType, CharacterUpgradesList> upgradesSettingsByCharacterType;
  std::vector<LevelUpgradesSequence> upgradeSequence;
  float finalParametersMultiplayer = 1.05f;
  float finalUpgradePriceMultiplayer = 1.05f;

  STEELHOLD_FIELDS(CharacterUpgrades, Asset, upgradesSettingsByCharacterType, upgradeSequence,
                   finalParametersMultiplayer, finalUpgradePriceMultiplayer)
};

}  // namespace game
