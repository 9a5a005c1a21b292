/*
 * Shows one card's level, cost, parameters and skills, and keeps them in step with the card while
 * the pop-up is open. Initialize must come first, as it sets the card that the other methods read;
 * it fills the fixed parts once and leaves the changing ones to InitializeCardInfo. That method
 * runs again after each upgrade request and when a reward's icons have landed. The upgrade itself
 * is left to the listeners of OnUpgradeButtonClicked, and the card's level before and after tells
 * whether it took place.
 */
#include "menu/cards/CardInfoPopup.h"

#include "combat/skills/BaseSkillSettings.h"
#include "combat/squad/FollowerPlayer.h"
#include "combat/weapons/BaseBulletController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menu/cards/AbilityInfoBlock.h"
#include "menu/cards/ReusableButton.h"
#include "menu/cards/SprayUtility.h"
#include "menu/cards/UnitCard.h"
#include "menu/widgets/CardFace.h"
#include "menu/widgets/Flourishes.h"
#include "menu/widgets/UiPriceText.h"
#include "menu/widgets/UiUpgradedParameter.h"
#include "shell/cards/UnitCardsStorage.h"
#include "shell/config/AbTestController.h"
#include "shell/data/CharactersInfo.h"
#include "shell/save/SaveManager.h"

namespace game {

STEELHOLD_REGISTER(CardInfoPopup)

void CardInfoPopup::WhenCreated() {
  // The base class subscribes the close buttons here, so they would do nothing without this call.
  CardPopup::WhenCreated();
  upgradeButton->OnClick.Subscribe(this, &CardInfoPopup::RequestUpgrade);
  sprayInfoButton->OnClick.Subscribe(this, [this] { OnSprayInfoClicked.Raise(*this, *currentCard); });
}

void CardInfoPopup::Initialize(UnitCard& unitCard) {
  currentCard = unitCard;
  // Kept so that Close can tell how many upgrades were made while the pop-up was open.
  startCardLevel = unitCard.CardLevel();

  const CommonUnitCardData& data = *unitCard.CommonUnitCardData();
  face->Show(unitCard.CharacterType(), unitCard.Rarity());
  rarityTag->Show(unitCard.Rarity());
  upgradeCardImage->SetSprite(data.infoUpgradeCardSprite);
  unitTypeText->SetText(ToUpper(data.UnitName()));
  InitializeSkills();
  InitializeRewardButtons();
  UpdateSprayButton();
  InitializeCardInfo(false);
}

void CardInfoPopup::Close() {
  // The close buttons reach this override through the virtual CardPopup::Close. Once hiding has
  // begun a further call ends here, so OnClosed is not raised twice.
  if (IsHiding()) return;
  Hide();
  // A card opened at level 3 and now at level 5 is reported with 3 and 2.
  OnClosed.Raise(*currentCard, startCardLevel, currentCard->CardLevel() - startCardLevel);
}

bool CardInfoPopup::IsUpgradeActive() const { return upgradeButton->GetButton().IsEnabled(); }

void CardInfoPopup::RequestUpgrade() {
  const int levelBefore = currentCard->CardLevel();
  OnUpgradeButtonClicked.Raise(*currentCard);
  // Counts on the listeners upgrading the card before Raise returns. If the level has not risen,
  // the numbers are still refreshed, but without animation.
  InitializeCardInfo(/*isNeedAnimate=*/currentCard->CardLevel() > levelBefore);
}

void CardInfoPopup::InitializeCardInfo(bool isNeedAnimate) {
  // Icons may still be landing when the card is salvaged.
  if (!currentCard) return;
  const int level = currentCard->CardLevel();
  const bool isMaxLevel = CardsUpgradeSequence::IsReachedMaxLevel(currentCard->CharacterType(), level);
  if (isMaxLevel) {
    levelText->SetMaxLevel();
  } else {
    levelText->SetLevel(level);
  }
  ShowCost(isNeedAnimate);
  ShowUpgradeOffer(isMaxLevel);
  InitializeUnitParameters(isNeedAnimate, isMaxLevel);
  if (!isNeedAnimate) return;
  for (const auto& punch : upgradeAnimations) punch->Play();
}

void CardInfoPopup::InitializeRewardButtons() {
  // A negative index means that the tutorial is over. Until then the reward buttons stay inactive
  // and get no handlers.
  const bool isTutorialOver = SaveManager::MetaTutorialStateIndex() < 0;
  if (!isTutorialOver || !AbTestController::UpgradePopUpButtonsInfo().isNeedShowPoUpButtons) return;
  rewardButtons->SetActive(true);
  addCurrencyButton->OnFlyEnd.Subscribe(this, &CardInfoPopup::AddButtonOnFlyEnd);
  addCardsButton->OnFlyEnd.Subscribe(this, &CardInfoPopup::AddButtonOnFlyEnd);
}

void CardInfoPopup::InitializeSkills() {
  const auto& ladder = currentCard->CommonUnitCardData()->skillsByRarity;
  // If the ladder lacks the card's own rarity, there is no rung to stop at, and each line starts
  // out locked.
  bool isLocked = !ladder.Contains(currentCard->Rarity());
  auto line = abilityInfoBlocks.begin();
  for (const auto& [rarity, skills] : ladder) {
    // A rarity without skills uses up no line, and rarities beyond the last line are dropped. Of
    // several skills the first is shown.
    if (line != abilityInfoBlocks.end() && !skills.skillSettings.empty()) {
      (*line)->Object().SetActive(true);
      (*line++)->Initialize(rarity, *skills.skillSettings.front(), isLocked);
    }
    // Set after the line is filled, so the card's own rarity still shows as unlocked. With three
    // rarities and a card of the second, the lines are open, open and locked. This relies on the
    // ladder running from the lowest rarity up.
    if (rarity == currentCard->Rarity()) isLocked = true;
  }
}

void CardInfoPopup::InitializeUnitParameters(bool isNeedAnimate, bool isMaxLevel) {
  const CharacterType kind = currentCard->CharacterType();
  const int level = currentCard->CurrentUpgradeInfo().upgradeLevel;
  for (const auto& line : parameterUpgradeInfos) {
    const CharacterParameterType parameter = line->CharacterParameterType();
    // Damage is kept per bullet but shown per shot: with 3 bullets, a value of 10 and a gain of 2
    // become 30 and 6. Other parameters are left as they are.
    const auto factor =
        static_cast<float>(parameter == CharacterParameterType::Damage ? BulletsPerShot() : 1);
    const float value = CardsUpgradeSequence::GetUnitParameterByLevel(kind, parameter, level);
    const float gain = CardsUpgradeSequence::GetParameterSubtractionByUpgrade(kind, parameter, level);
    line->InitializeParameters(value * factor, gain * factor, isNeedAnimate, isMaxLevel);
  }
}

int CardInfoPopup::BulletsPerShot() const {
  const auto* members = charactersInfo->GetCharactersByWeather(WeatherType::Default);
  if (!members) return 1;
  const auto member =
      std::ranges::find(*members, currentCard->CharacterType(), &FollowerPlayer::CharacterType);
  const BaseBulletController* weapon = member == members->end() ? nullptr : (*member)->BulletController();
  // A missing list, member or weapon counts as one bullet, as does a count below 1, so the damage
  // shown is never multiplied by zero.
  return weapon ? std::max(1, weapon->BulletsCount()) : 1;
}

void CardInfoPopup::ShowCost(bool isNeedAnimate) {
  const CardUpgradeInfo cost = currentCard->NextUpgradeInfo().cardUpgradeInfo;
  addCardsButton->SetUnitCard(*currentCard, FillPattern("/{0}", {cost.upgradeCardsNeeded}));

  // The needed count and the price are captured now, but the number of cards owned is read when
  // the callback runs, which after an upgrade is later.
  const auto showCards = [this, kind = currentCard->CharacterType(), needed = cost.upgradeCardsNeeded] {
    uiCardsPriceText->SetCount(UnitCardsStorage::GetUpgradesCardByType(kind), needed);
  };
  const auto showPrice = [this, price = cost.price] { uiMoneyPriceText->SetCount(price); };
  if (isNeedAnimate) {
    After(changeCardsDelay, this, showCards).OnRealTime();
    After(changePriceDelay, this, showPrice).OnRealTime();
  } else {
    showCards();
    showPrice();
  }
}

void CardInfoPopup::ShowUpgradeOffer(bool isMaxLevel) {
  maxLevelNote->SetActive(isMaxLevel);
  uiCardsPriceText->Object().SetActive(!isMaxLevel);
  uiMoneyPriceText->Object().SetActive(!isMaxLevel);
  upgradeButton->Object().SetActive(!isMaxLevel);
  // Runs at the last level too, where the button has just been made inactive.
  upgradeButton->LockUnless(currentCard->CanUpgrade());
}

void CardInfoPopup::UpdateSprayButton() {
  // Checked when the pop-up is set up; later refreshes by InitializeCardInfo do not repeat it.
  sprayInfoButton->LockUnless(SprayUtility::CanGiveUp(currentCard->SavedCardKey()));
}

}  // namespace game
