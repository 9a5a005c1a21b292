/*
 * Works out what a card pays back when it is given up, and whether it may be given up at all.
 * `Convert` copies what identifies the card, then adds the refund for its rarity and the cost of
 * the levels it has reached. `CanGiveUp` looks only at the stored cards.
 */
#include "menu/cards/SprayUtility.h"

#include "shell/cards/UnitCardsStorage.h"
#include "shell/cards/UpgradeTables.h"
#include "shell/config/AbTestController.h"

namespace game {

SprayUnitCard SprayUtility::Convert(const ISprayable& unitCard) {
  SprayUnitCard worth{.characterType = unitCard.CharacterType(),
                      .savedCardKey = unitCard.SavedCardKey(),
                      .commonUnitCardData = unitCard.CommonUnitCardData(),
                      .rarity = unitCard.Rarity(),
                      .cardLevel = unitCard.CardLevel()};

  const std::vector<CardsSprayingModel> models = AbTestController::CardsSprayingByType();
  const auto model = std::ranges::find(models, worth.characterType, &CardsSprayingModel::characterType);
  const CardsUpgradesDictionary* levels =
      CardsUpgradeSequence::CardsUpgradesByType().Find(worth.characterType);
  if (model == models.end() || !levels) {
    throw std::runtime_error("There is no CardsSprayingByType or CardsUpgradesByType value");
  }

  const auto base = std::ranges::find(model->cardsRefunds, worth.rarity, &CardsRaritySprayingModel::rarity);
  // A rarity without an entry adds nothing, and the count starts from 0.
  if (base != model->cardsRefunds.end()) worth.upgradeCardsNeeded = base->refund;
  for (const auto& [level, cost] : levels->cardUpgradesByLevel) {
    // Take a level 3 card with a base refund of 10, and levels 1 to 3 that cost 1, 2 and 4 cards
    // and 50, 100 and 200 Money. It pays back 17 cards, and 300 Money because level 1 is left out.
    if (level < 0 || level > worth.cardLevel) continue;
    worth.upgradeCardsNeeded = SaturatingAdd(worth.upgradeCardsNeeded, cost.upgradeCardsNeeded);
    // Cards are found at level 1, so nobody has paid for that.
    if (level > 1) worth.upgradePrice = SaturatingAdd(worth.upgradePrice, cost.price);
  }
  return worth;
}

bool SprayUtility::CanGiveUp(std::string_view key) {
  // The card itself need not be equipped. With one equipped card in store, that card cannot be
  // given up, but a reserve card can.
  const auto staysInSquad = [key](const CardPtr& card) { return card->isEquipped && card->key != key; };
  return UnitCardsStorage::GetCardSavedInfo(key) &&
         std::ranges::any_of(UnitCardsStorage::UnitsCards(), staysInSquad);
}

}  // namespace game
