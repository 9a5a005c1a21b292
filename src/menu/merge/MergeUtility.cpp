/*
 * Reads a unit kind's rarity steps from the keys of its `skillsByRarity` table, so the order of
 * that table decides what comes next and what counts as the top.
 */
#include "menu/merge/MergeUtility.h"

#include "shell/data/CommonObjectsData.h"

namespace game {
namespace {

std::vector<RarityType> LadderOf(CharacterType type) {
  const CommonUnitCardData* data = CommonObjectsData::GetUnitCardData(type);
  return data ? data->skillsByRarity.Keys() : std::vector<RarityType>();
}

}  // namespace

RarityType MergeUtility::GetNextRarity(CharacterType type, RarityType currentRarityType) {
  const std::vector<RarityType> ladder = LadderOf(type);
  // The last step leaves here, so `std::next` below cannot yield the end. On a ladder of A, B, C,
  // A gives B, C stays C, and a rarity that is not listed gives A.
  if (ladder.empty() || currentRarityType == ladder.back()) return currentRarityType;
  const auto step = std::ranges::find(ladder, currentRarityType);
  return step == ladder.end() ? ladder.front() : *std::next(step);
}

RarityType MergeUtility::GetMaxRarityTypeForType(CharacterType type) {
  const std::vector<RarityType> ladder = LadderOf(type);
  return ladder.empty() ? RarityType::None : ladder.back();
}

bool MergeUtility::CanGainRarity(CharacterType type, RarityType rarity) {
  const RarityType top = GetMaxRarityTypeForType(type);
  // A rarity off the ladder passes too, as it differs from the top.
  return top != RarityType::None && rarity != top;
}

const BaseSkillSettings* MergeUtility::GetSkill(CharacterType type, RarityType rarity) {
  const CommonUnitCardData* data = CommonObjectsData::GetUnitCardData(type);
  const SkillData* step = data ? data->skillsByRarity.Find(rarity) : nullptr;
  // An unknown kind, a missing step and a step without skills all give null.
  return step && !step->skillSettings.empty() ? step->skillSettings.front().Get() : nullptr;
}

}  // namespace game
