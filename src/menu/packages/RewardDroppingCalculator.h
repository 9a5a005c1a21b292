#pragma once

#include "foundation/core/Extensions.h"
#include "menu/data/PackageObjectInfo.h"

namespace game {

struct TowersSkillsInfo;

/// Chooses the unit, tower or skill that a reward leaves open, among those that the player's collection and
/// progress allow. With nothing to choose from it gives `None`, or null for a skill.
class RewardDroppingCalculator {
 public:
  template <class T>
  struct RewardTypeCardInfo {
    T type{};
    /// How many the player holds.
    int count = 0;
    bool isOpened = false;
  };

  static CharacterType GetUnitCardType(RewardDropType dropType, const std::vector<CharacterType>& available);
  /// Only a unit that the player owns gets upgrade cards.
  static CharacterType GetUnitUpgradeCardType(RewardDropType dropType,
                                              const std::vector<CharacterType>& available);
  static TowerUnitType GetTowerUnitType(RewardDropType dropType, const std::vector<TowerUnitType>& available);
  /// One of `available`.
  static const TowersSkillsInfo* GetSkillKey(RewardDropType dropType,
                                             const std::vector<TowersSkillsInfo>& available);

  /// Configured tables rely on `MoreCount` acting as `LessCount`, and `Closed` as `Opened`.
  template <class T>
  static T GetCharacterTypeByDropType(RewardDropType dropType,
                                      std::vector<RewardTypeCardInfo<T>> candidates) {
    if (candidates.empty()) return {};
    switch (dropType) {
      case RewardDropType::LessCount:
      case RewardDropType::MoreCount:
        return std::ranges::min(candidates, {}, &RewardTypeCardInfo<T>::count).type;
      case RewardDropType::Opened:
      case RewardDropType::Closed:
        std::erase_if(candidates, [](const auto& candidate) { return !candidate.isOpened; });
        [[fallthrough]];
      case RewardDropType::Random:
        return Extensions::RandomValue(candidates).type;
      default:
        return {};
    }
  }
};

}  // namespace game
