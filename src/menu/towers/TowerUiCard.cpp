/*
 * Draws the card of one tower and reports presses on it, passing the card itself along. Initialize
 * belongs to the card's creation: it sets the pictures, starts the card unselected and unlocked,
 * and subscribes to the button. A lock therefore has to come after it. Lock blocks the button and
 * writes the text, then leaves the look to ChangeLockState.
 */
#include "menu/towers/TowerUiCard.h"

#include "engine/ui/Ui.h"
#include "foundation/animation/BaseLoopAnimation.h"
#include "foundation/buttons/CustomButton.h"
#include "foundation/core/Extensions.h"
#include "shell/services/ZorbelController.h"

namespace game {

STEELHOLD_REGISTER(TowerUiCard)

void TowerUiCard::Validate(Validator& validator) const {
  UiCard::Validate(validator);
  validator.Require(iconImage && selectedImage && cardImage && lockedText && mainButton,
                    "it needs its three images, the locked text and its button");
}

void TowerUiCard::Initialize(game::TowerUnitType type, Ref<Sprite> unitSprite, Ref<Sprite> cardSprite) {
  towerUnitType = type;
  iconImage->SetSprite(unitSprite);
  cardImage->SetSprite(cardSprite);
  UnSelect();
  ChangeLockState(false);
  mainButton->OnClick.Subscribe(this, [this] { OnClick.Raise(*this); });
}

void TowerUiCard::UpdateCardInfo(int levelNumber, int cardsCount, int neededCards, bool isMaxLevel) {
  SetCardsCount(cardsCount, neededCards);
  ChangeLevel(levelNumber);
  // With no next step the window passes -1 for neededCards, and this flag is what marks the last
  // level.
  if (isMaxLevel) ReachedMaxLevel();
}

void TowerUiCard::Lock(int openedLocation) {
  mainButton->Lock();
  lockedText->SetText(
      ZorbelController::GetLocalizedString(COMPLETE_N_LOCATIONS_PATTERN_KEY, {openedLocation}));
  ChangeLockState(true);
}

void TowerUiCard::ChangeLockState(bool isLock) {
  GameObjectExtensions::SetActive(unlockedObjects, !isLock);
  GameObjectExtensions::SetActive(lockedObjects, isLock);
  iconImage->SetGrey(isLock);
  // Only switched off here: unlocking leaves the upgrade icon as it is.
  if (isLock) upgradeIconImage->Object().SetActive(false);
}

void TowerUiCard::Select() { selectedImage->SetEnabled(true); }

void TowerUiCard::UnSelect() { selectedImage->SetEnabled(false); }

}  // namespace game
