#pragma once

#include "shell/data/GameTypes.h"

namespace game {

class BaseSkillSettings;

/// The rarity ladder of a unit kind, which is the order of its skills table and not that of `RarityType`. A
/// kind with no ladder stays as it is.
class MergeUtility {
 public:
  /// The first step for a rarity that is not on the ladder, and the last step for the last.
  static RarityType GetNextRarity(CharacterType type, RarityType currentRarityType);
  /// `None` without a ladder.
  static RarityType GetMaxRarityTypeForType(CharacterType type);
  static bool CanGainRarity(CharacterType type, RarityType rarity);
  /// The first skill that this step brings, or null.
  static const BaseSkillSettings* GetSkill(CharacterType type, RarityType rarity);
};

}  // namespace game
