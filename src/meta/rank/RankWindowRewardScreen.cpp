/*
 * Builds and shows the celebration of the rank that is stored at that moment. Initialize has to
 * come before Show: it makes an item for each unlocked thing, puts the items on the places laid
 * out for their number, and creates the title that Show and Hide use. Show brings the items in one
 * after another, and the continue button hides everything before it tells the listener.
 */
#include "meta/rank/RankWindowRewardScreen.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/animation/BaseAnimation.h"
#include "foundation/buttons/CustomButton.h"
#include "menu/data/MenuConfig.h"
#include "meta/rank/RankManager.h"
#include "shell/config/AbTestController.h"
#include "shell/data/CommonObjectsData.h"

namespace game {

STEELHOLD_REGISTER(RankWindowRewardItem)
STEELHOLD_REGISTER(RankRewardScreenTitle)
STEELHOLD_REGISTER(RankWindowRewardScreen)

void RankWindowRewardItem::Validate(Validator& validator) const {
  validator.Require(icon && nameText && showHideAnimation, "it needs its icon, name and animation");
}

void RankWindowRewardItem::SetIcon(Ref<Sprite> sprite) { icon->SetSprite(sprite); }

void RankWindowRewardItem::SetName(std::string name) { nameText->SetText(std::move(name)); }

void RankWindowRewardItem::Show() { showHideAnimation->Show(); }

void RankWindowRewardItem::Hide() { showHideAnimation->Hide(); }

void RankRewardScreenTitle::Validate(Validator& validator) const {
  validator.Require(rankIcon && rankText && backgroundRect && flareMask && effectsPosition &&
                        effectsContainer && showHideAnimation,
                    "it needs all its parts");
}

void RankRewardScreenTitle::Initialize(const RankInfo& rankInfo, float backgroundHeight,
                                       float flareMaskHeight) {
  rankIcon->SetSprite(rankInfo.mainSprite);
  rankText->SetText(rankInfo.RankName());
  backgroundRect->SetHeight(backgroundHeight);
  flareMask->SetHeight(flareMaskHeight);
  effectsContainer->SetLocalPosition(effectsPosition->LocalPosition());
}

void RankRewardScreenTitle::Show() { showHideAnimation->Show(); }

void RankRewardScreenTitle::Hide() { showHideAnimation->Hide(); }

void RankWindowRewardScreen::Validate(Validator& validator) const {
  validator.Require(rewardItems.Contains(RankWindowRewardType::Character) &&
                        rewardItems.Contains(RankWindowRewardType::FieldPlace),
                    "it needs a template for each type of reward");
  validator.Require(
      rankRewardScreenTitlePrefab && titleSettingsForOneReward.position && titleSettingsForTwoReward.position,
      "it needs the title's template and both its positions");
  // PlaceItems chooses a list by its length, so these sizes must hold for two and three items to
  // find their places.
  validator.Require(oneRewardPlace && twoRewardsPlaces.size() == 2 && threeRewardsPlaces.size() == 3,
                    "it needs places for one, two and three rewards");
  validator.Require(continueButton, "it needs its continueButton");
}

void RankWindowRewardScreen::Initialize() {
  continueButton->OnClick.Subscribe(this, &RankWindowRewardScreen::ContinueButton_OnClick);
  continueButton->Lock();
  // The items come first, since their number decides both their places and the title's position.
  CreateItems(RankManager::RankLevel());
  PlaceItems();
  CreateTitle(RankManager::GetRankInfo());
}

void RankWindowRewardScreen::CreateItems(int rankLevel) {
  for (const auto& [characterType, neededRank] : AbTestController::LockedCharactersByRank()) {
    const CommonUnitCardData* card = CommonObjectsData::GetUnitCardData(characterType);
    // The rank must match exactly, so things unlocked at earlier ranks do not appear again. A
    // character without card data gets no item, as there would be no icon or name to show.
    if (neededRank != rankLevel || !card) continue;
    RankWindowRewardItem& item = CreateItem(RankWindowRewardType::Character);
    item.SetIcon(card->unitSprite);
    item.SetName(card->UnitName());
  }
  for (const PlaceUnlockSettings& place : AbTestController::LockedPlacesSettings()) {
    // Nothing is set on this item, so it keeps the icon and name of its template.
    if (place.isUnlockByRank && place.neededRank == rankLevel) CreateItem(RankWindowRewardType::FieldPlace);
  }
}

RankWindowRewardItem& RankWindowRewardScreen::CreateItem(RankWindowRewardType type) {
  // The result refers to the component and not to the vector's slot, so it stays valid when the
  // vector grows.
  return *rankWindowRewardItems.emplace_back(Instantiate(*rewardItems.At(type), Object()));
}

void RankWindowRewardScreen::PlaceItems() {
  for (const Places& places : {Places{oneRewardPlace}, twoRewardsPlaces, threeRewardsPlaces}) {
    // Only the list with as many places as there are items is used. With no items none matches,
    // and nothing is moved.
    if (places.size() != rankWindowRewardItems.size()) continue;
    for (std::size_t i = 0; i < places.size(); i++)
      rankWindowRewardItems[i]->Object().SetPosition(places[i]->Position());
  }
}

void RankWindowRewardScreen::CreateTitle(const RankInfo& rankInfo) {
  const std::size_t count = rankWindowRewardItems.size();
  const bool isTwoLinesRankName = rankInfo.RankName().find("<br>") != std::string::npos;
  // Position and heights are chosen separately. One item and a name with a line break take the
  // position from the first settings and the heights from the second. Any number other than two or
  // three, also none, uses the first position.
  const RankTitleSettings& placing =
      count == 2 || count == 3 ? titleSettingsForTwoReward : titleSettingsForOneReward;
  const RankTitleSettings& sizing =
      isTwoLinesRankName ? titleSettingsForTwoReward : titleSettingsForOneReward;
  rankRewardScreenTitle = Instantiate(*rankRewardScreenTitlePrefab, *placing.position);
  rankRewardScreenTitle->Initialize(rankInfo, sizing.backgroundHeight, sizing.flareMaskHeight);
}

void RankWindowRewardScreen::Show() {
  BaseAnimationExtensions::Show(showAnimations);
  continueButton->Show();
  rankRewardScreenTitle->Show();
  float delay = 0;
  for (const auto& item : rankWindowRewardItems) {
    // With a step of 0.2 the items appear after 0, 0.2 and 0.4 seconds. The id lets Hide find the
    // timers that are still waiting.
    After(delay, item.Get(), &RankWindowRewardItem::Show).OnRealTime().SetId(this);
    delay += delayBetweenShowRewardItems;
  }
}

void RankWindowRewardScreen::Hide() {
  // Cancels the items that have not appeared yet, or they would show up after the screen was
  // hidden.
  Tweens::Kill(this);
  BaseAnimationExtensions::Hide(showAnimations);
  continueButton->Hide();
  rankRewardScreenTitle->Hide();
  for (const auto& item : rankWindowRewardItems) item->Hide();
}

void RankWindowRewardScreen::ContinueButton_OnClick() {
  // The screen hides first, because the listener may close the window that holds it.
  Hide();
  OnContinueButtonClicked.Raise();
}

}  // namespace game
