/*
 * Narrows a list of possible rewards to one. The four getters filter the list by what the player
 * owns or has reached, record for each survivor a count and whether it is opened, and pass these
 * to `GetCharacterTypeByDropType`, which alone looks at the drop type.
 */
#include "menu/packages/RewardDroppingCalculator.h"

#include "battlefield/upgrades/TowersInfoManager.h"
#include "meta/rank/RankManager.h"
#include "shell/cards/TowerStorages.h"
#include "shell/cards/UnitCardsStorage.h"
#include "shell/config/AbTestController.h"
#include "shell/data/CommonObjectsData.h"

namespace game {
namespace {

template <class T>
using Candidates = std::vector<RewardDroppingCalculator::RewardTypeCardInfo<T>>;

// The level that the query writes out is dropped, which leaves a predicate of one argument for
// `none_of` below.
bool IsOpened(TowerUnitType tower) {
  int firstLevel = 0;
  return TowersInfoManager::IsTowerUnitOpened(tower, firstLevel);
}

}  // namespace

CharacterType RewardDroppingCalculator::GetUnitCardType(RewardDropType dropType,
                                                        const std::vector<CharacterType>& available) {
  const OrderedMap<CharacterType, int> neededRanks = AbTestController::LockedCharactersByRank();
  Candidates<CharacterType> candidates;
  for (const CharacterType unit : available) {
    const CommonUnitCardData* data = CommonObjectsData::GetUnitCardData(unit);
    if (!data) continue;
    const int owned = UnitCardsStorage::UnitsCountByType(unit);
    // A unit sold only in the app drops once the player owns one, at whatever rank. Another needs
    // its rank: if that is 5, rank 4 leaves it out. A unit missing from the table needs 0.
    const bool canDrop =
        data->isBuyingOnlyViaInApp ? owned > 0 : RankManager::RankLevel() >= neededRanks.ValueOr(unit, 0);
    if (canDrop) candidates.push_back({unit, owned, owned > 0});
  }
  return GetCharacterTypeByDropType(dropType, std::move(candidates));
}

CharacterType RewardDroppingCalculator::GetUnitUpgradeCardType(RewardDropType dropType,
                                                               const std::vector<CharacterType>& available) {
  Candidates<CharacterType> candidates;
  for (const CharacterType unit : available) {
    if (!UnitCardsStorage::HasAnyUnitCard(unit)) continue;
    // The count is of upgrade cards here, so `LessCount` picks the owned unit with the fewest.
    candidates.push_back({unit, UnitCardsStorage::GetUpgradesCardByType(unit), true});
  }
  return GetCharacterTypeByDropType(dropType, std::move(candidates));
}

TowerUnitType RewardDroppingCalculator::GetTowerUnitType(RewardDropType dropType,
                                                         const std::vector<TowerUnitType>& available) {
  Candidates<TowerUnitType> candidates;
  for (const TowerUnitType tower : available) {
    if (TowersInfoManager::IsMaxUpgrades(tower)) continue;
    const int cards = TowerCardsStorage::GetTowerCardInfo(tower, /*isNeedSave=*/false)->cardsCount;
    // Towers not yet opened stay in, so `Random` and `LessCount` can pick them.
    candidates.push_back({tower, cards, IsOpened(tower)});
  }
  return GetCharacterTypeByDropType(dropType, std::move(candidates));
}

const TowersSkillsInfo* RewardDroppingCalculator::GetSkillKey(
    RewardDropType dropType, const std::vector<TowersSkillsInfo>& available) {
  if (RankManager::RankLevel() < AbTestController::MinRankForAbilityFromPackage()) return nullptr;
  Candidates<const TowersSkillsInfo*> candidates;
  for (const TowersSkillsInfo& skill : available) {
    // A skill that lists no units is skipped too, since `none_of` is true for an empty list.
    if (std::ranges::none_of(skill.availableUnits, IsOpened)) continue;
    const auto stored = TowerSkillsStorage::GetTowerAbilityInfo(skill.key);
    // The pointer leads into `available`, so the result lasts only as long as the caller's vector.
    candidates.push_back({&skill, stored ? stored->count : 0, stored != nullptr});
  }
  return GetCharacterTypeByDropType(dropType, std::move(candidates));
}

}  // namespace game
