/*
 * Gives a new collection its first card, leads a card to the display data of its kind, and checks
 * saved records by handing conditions and messages to the validator.
 */
#include "shell/cards/CardSavedInfo.h"

#include "shell/data/Checks.h"
#include "shell/data/CommonObjectsData.h"

namespace game {

CardSavedInfo CardSavedInfo::FirstSoldier() {
  CardSavedInfo card;
  card.characterType = CharacterType::Soldier;
  card.cardLevel = 1;
  card.key = "FIRST_SOLDIER_KEY";
  card.isEquipped = true;
  card.fieldPlaceIndex = 0;
  return card;
}

const CommonUnitCardData* CardSavedInfo::CommonUnitCardData() const {
  return CommonObjectsData::GetUnitCardData(characterType);
}

void CardSavedInfo::Validate(Validator& validator) const {
  validator.Require(IsRealKind(characterType) && !key.empty(), "a card needs a kind and a key");
  RequireAtLeast(validator, 1, cardLevel, "a card's level");
}

void TowerCardSavedInfo::Validate(Validator& validator) const {
  RequireAtLeast(validator, 1, levelNumber, "a tower's level");
  // The floor is a negative limit and not 0, because spending adds a negative amount and
  // TowerCardsStorage does not stop the sum at 0. A count that was saved below 0 has to pass.
  RequireAtLeast(validator, -PLAUSIBLE_LIMIT, cardsCount, "a count of cards");
}

void EquippedSkillInfo::Validate(Validator& validator) const {
  validator.Require(IsRealKind(unitType) && placeIndex >= 0, "an equipped skill needs a tower and a slot");
}

void TowerSavedAbilityInfo::Validate(Validator& validator) const {
  validator.Require(!key.empty(), "a skill needs a key");
  RequireAtLeast(validator, -PLAUSIBLE_LIMIT, count, "a count of skills");
}

}  // namespace game
