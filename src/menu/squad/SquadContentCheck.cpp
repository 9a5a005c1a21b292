// Holds the squad's tables complete: every kind that can be on a card has its levels, refunds, rank, rarity
// ladder and figure, and no rank unlocks more than the rank window can show.

#include "menu/data/MenuConfig.h"
#include "menu/squad/CardVisualUnit.h"
#include "shell/cards/UpgradeTables.h"
#include "shell/config/AbTestController.h"
#include "shell/data/CommonObjectsData.h"

namespace game {
namespace {

constexpr int MIN_CARD_LEVELS = 15;
constexpr int MAX_UNLOCKS_PER_RANK = 3;
// The failure message in `CheckUnlocks` spells this number out, so the two have to change
// together.
constexpr int STARTING_PLACES = 2;

// Walks the level keys against a counter that starts at 1. Keys 1, 2, 4 fail at the third, where 3
// is expected; an unbroken 1 to 14 passes the walk but fails the length check.
void CheckLevels(Validator& validator, CharacterType kind) {
  const auto levels = AbTestController::CardsUpgradesByType().ValueOr(kind).cardUpgradesByLevel;
  int expected = 1;
  const bool isConsecutive =
      std::ranges::all_of(levels.Keys(), [&](int level) { return level == expected++; });
  validator.Require(
      isConsecutive && std::ssize(levels) >= MIN_CARD_LEVELS,
      fmt::format("the levels of {} must run from 1 to at least {}", NameOf(kind), MIN_CARD_LEVELS));
  validator.Require(levels.ValueOr(1).upgradeCardsNeeded == 0,
                    fmt::format("level 1 of {} must cost no cards", NameOf(kind)));
}

void CheckLadder(Validator& validator, CharacterType kind) {
  const auto& ladder = CommonObjectsData::GetUnitCardData(kind)->skillsByRarity;
  const auto bringsSkill = [](const auto& step) { return !step.second.skillSettings.empty(); };
  // The emptiness test is needed because `all_of` is true for an empty ladder.
  validator.Require(!ladder.empty() && std::ranges::all_of(ladder, bringsSkill),
                    fmt::format("{} needs rarities to merge into, each with a skill", NameOf(kind)));

  const std::vector<CardsSprayingModel> models = AbTestController::CardsSprayingByType();
  const auto model = std::ranges::find(models, kind, &CardsSprayingModel::characterType);
  std::vector<RarityType> rarities = ladder.Keys();
  // Common is added by hand, as the ladder holds the rarities a card merges into, while a card
  // that was never merged needs a refund too.
  rarities.push_back(RarityType::Common);
  for (const RarityType rarity : rarities) {
    // The test for a found model comes first, so a kind without a refund model is reported once
    // for each rarity instead of reading past the end of the list.
    validator.Require(model != models.end() &&
                          std::ranges::count(model->cardsRefunds, rarity, &CardsRaritySprayingModel::rarity),
                      fmt::format("{} has no refund for {}", NameOf(kind), NameOf(rarity)));
  }
}

void CheckKind(Validator& validator, CharacterType kind) {
  CheckLevels(validator, kind);
  CheckLadder(validator, kind);
  const Ref<SceneObject> figure = CommonObjectsData::GetUnitCardData(kind)->cardVisualUnitPrefab;
  // The prefab must exist and also carry a `CardVisualUnit`, since dragging picks figures by that
  // component.
  validator.Require(figure && figure->GetComponent<CardVisualUnit>(),
                    fmt::format("{} has no figure for the squad field", NameOf(kind)));
  validator.Require(AbTestController::LockedCharactersByRank().Contains(kind),
                    fmt::format("no rank unlocks {}", NameOf(kind)));
}

void CheckUnlocks(Validator& validator) {
  const std::vector<PlaceUnlockSettings> places = AbTestController::LockedPlacesSettings();
  const auto isOpenFromStart = [](const auto& place) {
    return place.isUnlockByRank && place.neededRank <= 1;
  };
  // The length is tested first, because `begin() + STARTING_PLACES` would leave a shorter list.
  // Only the order in the list decides which places count as the first ones.
  validator.Require(std::ssize(places) >= STARTING_PLACES &&
                        std::all_of(places.begin(), places.begin() + STARTING_PLACES, isOpenFromStart),
                    "the first two places of the squad field must open at rank 1");

  // Characters and places share one count per rank. Two characters and two places at rank 5 make
  // 4, which is over the limit of 3. Places that do not open by rank are left out.
  OrderedMap<int, int> unlocksByRank;
  for (const auto& [kind, rank] : AbTestController::LockedCharactersByRank()) unlocksByRank[rank]++;
  for (const PlaceUnlockSettings& place : places) {
    if (place.isUnlockByRank) unlocksByRank[place.neededRank]++;
  }
  for (const auto& [rank, count] : unlocksByRank) {
    validator.Require(count <= MAX_UNLOCKS_PER_RANK,
                      fmt::format("rank {} unlocks more than {} things", rank, MAX_UNLOCKS_PER_RANK));
  }
}

// The kinds come from the card data, so a kind that is added there is checked against the other
// tables without a change here.
const ContentCheck SQUAD_TABLES("squad tables", [](Validator& validator) {
  for (const CharacterType kind : CommonObjectsData::GetUnitCardsCharacterTypes()) CheckKind(validator, kind);
  CheckUnlocks(validator);
});

}  // namespace
}  // namespace game
