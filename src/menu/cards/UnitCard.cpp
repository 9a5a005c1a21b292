/*
 * Shows one card from its own copy of the stored data and turns taps into events. `Initialize`
 * fills the face, the level and the upgrade progress, and leaves both buttons hidden until a tap
 * opens them. Equipping and upgrading change the copy and the look, while the decision, the
 * payment and the saving are left to others.
 */
#include "menu/cards/UnitCard.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/animation/BaseAnimation.h"
#include "foundation/buttons/CustomButton.h"
#include "menu/widgets/CardFace.h"
#include "shell/cards/UnitCardsStorage.h"
#include "shell/currency/CurrencyManager.h"
#include "shell/data/CommonObjectsData.h"
#include "shell/services/ZorbelController.h"

namespace game {

STEELHOLD_REGISTER(UnitCard)

void DualButton::ChangeState(bool isFirstState) const {
  text->SetText(ZorbelController::GetLocalizedString(isFirstState ? firstStateTextKey : secondStateTextKey));
  // A locked button keeps its present sprite and changes only its text. `UnlockEquipButton`
  // therefore calls this again once the lock is off.
  if (!customButton->IsLocked()) image->SetSprite(isFirstState ? firstStateSprite : secondStateSprite);
}

void UnitCard::WhenCreated() {
  cardMainButton->OnClick.Subscribe(this, &UnitCard::ToggleButtons);
  UpgradeButton().OnClick.Subscribe(this, [this] { OnInfoUpgradeButtonClicked.Raise(*this); });
  EquipButton().OnClick.Subscribe(this, [this] { OnEquipButtonClicked.Raise(*this, IsEquipped()); });
}

void UnitCard::Initialize(const CardSavedInfo& cardSavedInfo) {
  card = cardSavedInfo;
  face->Show(CharacterType(), Rarity());
  if (const auto* data = CommonUnitCardData()) cardsImage->SetSprite(data->upgradeCardSprite);
  // The first state is the one for a card outside the squad, hence the negation.
  equipButton.ChangeState(!IsEquipped());
  UpgradeButton().Hide(true);
  EquipButton().Hide(true);
  ShowLevelAndCost(UnitCardsStorage::GetUpgradesCardByType(CharacterType()));
}

void UnitCard::ToggleButtons() {
  if (!canClickOnCard) return;
  if (isButtonsShowed) {
    HideButtons();
  } else {
    ShowButtons();
  }
  // Raised after the switch, so the flag tells the new state. `ShowButtons` and `HideButtons`
  // called directly raise nothing.
  OnMainButtonClicked.Raise(*this, isButtonsShowed);
}

void UnitCard::ShowButtons() {
  inheritCanvas->SetSortingOrder(INHERIT_CANVAS_SORTING_ORDER);
  isButtonsShowed = true;
  backgroundRectAnimation->Show();
  bounceSelectAnimation->Show();
  UpgradeButton().Show();
  // Showing must not undo `LockEquipButton`, so a locked button is shown without being unlocked.
  EquipButton().Show({}, /*isNeedUnlock=*/!EquipButton().IsLocked());
}

void UnitCard::HideButtons() {
  inheritCanvas->SetSortingOrder(std::nullopt);
  isButtonsShowed = false;
  backgroundRectAnimation->Hide();
  bounceSelectAnimation->Hide();
  UpgradeButton().Hide();
  EquipButton().Hide();
}

void UnitCard::Equip() { SetEquipped(true); }

void UnitCard::UnEquip() { SetEquipped(false); }

void UnitCard::SetEquipped(bool isEquipped) {
  // Set before the event, so that a listener that asks `IsEquipped` gets the new answer.
  card.isEquipped = isEquipped;
  equipButton.ChangeState(!isEquipped);
  OnEquipped.Raise(*this, isEquipped);
}

void UnitCard::LockEquipButton() { EquipButton().Lock(); }

void UnitCard::UnlockEquipButton() {
  if (!EquipButton().IsLocked()) return;
  EquipButton().Unlock();
  equipButton.ChangeState(!IsEquipped());
}

bool UnitCard::CanUpgrade() const {
  // Has to come first: at the last level `NextUpgradeInfo` still returns a cost, the last level's
  // own, and the player might well be able to pay it.
  if (CardsUpgradeSequence::IsReachedMaxLevel(CharacterType(), CardLevel())) return false;
  const CardUpgradeInfo cost = NextUpgradeInfo().cardUpgradeInfo;
  return UnitCardsStorage::GetUpgradesCardByType(CharacterType()) >= cost.upgradeCardsNeeded &&
         CurrencyManager::HasCurrencyValue({CurrencyType::Money, cost.price});
}

void UnitCard::Upgrade() {
  // Checks no limit and takes no payment, which are the caller's part.
  card.cardLevel++;
  ShowLevelAndCost(upgradeCardsAmount);
}

CardUpgradeInfoByLevel UnitCard::CurrentUpgradeInfo() const {
  return CardsUpgradeSequence::GetCardInfoUpgrade(CharacterType(), CardLevel());
}

CardUpgradeInfoByLevel UnitCard::NextUpgradeInfo() const {
  return CardsUpgradeSequence::GetCardInfoUpgrade(CharacterType(), CardLevel() + 1);
}

void UnitCard::ShowLevelAndCost(int upgradeCardsHeld) {
  SetCardsCount(upgradeCardsHeld, NextUpgradeInfo().cardUpgradeInfo.upgradeCardsNeeded);
  ChangeLevel(CurrentUpgradeInfo().upgradeLevel);
  // Comes after the count and the level, so that the look of the last level is the one that stays.
  if (CardsUpgradeSequence::IsReachedMaxLevel(CharacterType(), CardLevel())) ReachedMaxLevel();
}

void UnitCard::ReachedMaxLevel() {
  UiCard::ReachedMaxLevel();
  infoUpgradeButton.ChangeState(true);
}

void UnitCard::ChangeProgress(int upgradeCardsCount, int neededCards) {
  UiCard::ChangeProgress(upgradeCardsCount, neededCards);
  // The second state means that there are enough upgrade cards: with 5 needed, 4 give the first
  // state and 5 the second. Money plays no part here, unlike in `CanUpgrade`.
  infoUpgradeButton.ChangeState(isReachedMaxLevel || upgradeCardsCount < neededCards);
}

bool IsListedBefore(const ISprayable& card, const ISprayable& other) {
  const auto standing = [](const ISprayable& listed) {
    return std::tuple(listed.Rarity(), listed.CommonUnitCardData()->priority, listed.CardLevel());
  };
  // Tuples compare from left to right, so a level counts only between cards of equal rarity and
  // priority. Equal cards give false both ways, as sorting requires. Both cards must have display
  // data, since the priority is read from it.
  return standing(card) > standing(other);
}

}  // namespace game
