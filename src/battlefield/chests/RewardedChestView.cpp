/*
 * Turns a chest's contents into a short list of icon-and-amount items, and drives the image that
 * fills while the chest is being opened. Initialize builds the items from scratch. ChangeText
 * keeps them and counts their numbers over when the currencies match one for one and in order, and
 * otherwise goes back through Initialize. The opening fill is separate from the items: it runs on
 * one tween that StartOpen, StopOpen and Hide share.
 */
#include "battlefield/chests/RewardedChestView.h"

#include <algorithm>

#include "battlefield/pickups/Resource.h"
#include "battlefield/pickups/ResourcesStorage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/core/Extensions.h"
#include "shell/data/CommonObjectsData.h"

namespace game {
namespace {

constexpr std::size_t MOST_CURRENCIES = 2;

// An entry without a resource reads as None, so ChangeText can compare whole lists without a null
// check of its own.
CurrencyType CurrencyOf(const ResourceToDrop& entry) {
  return entry.resourceToDrop ? entry.resourceToDrop->ResourceType() : CurrencyType::None;
}

// With a multiplier of 1.5, an amount of 10 and 4 drops, the worth is 1.5 * 10 * 4 = 60.
float WorthOf(const ResourceToDrop& entry) {
  return ResourcesStorage::LevelMultiplier(CurrencyOf(entry)) * static_cast<float>(entry.resourceAmount) *
         static_cast<float>(entry.resourcesToDrop);
}

}  // namespace

STEELHOLD_REGISTER(ChestCurrencyItem)
STEELHOLD_REGISTER(RewardedChestView)

void ChestCurrencyItem::Validate(Validator& validator) const {
  validator.Require(image && text, "a chest's currency needs its image and text");
}

void ChestCurrencyItem::Initialize(CurrencyValue currencyValue, float size) {
  currency = currencyValue.currencyType;
  image->SetSprite(CommonObjectsData::GetCurrencyData(currency).mainIcon);
  if (size > 0) text->SetFontSize(size);
  Show(currencyValue.currencyValue);
}

void ChestCurrencyItem::ChangeText(int newValue) {
  const AnimationInfo& info = changeTextAnimationInfo;
  // Brings a count that is still under way to its end, so that the new one starts from a settled
  // currentCurrencyValue and two counts don't write to the label in turn. The punch below carries
  // the same id so that this call finds it too.
  Tweens::Complete(this);
  info.Between(this, currentCurrencyValue, newValue, [this](int value) { Show(value); });
  PunchScale(Object(), Vec3(changePunch), info.duration).SetId(this);
}

void ChestCurrencyItem::Show(int value) {
  currentCurrencyValue = value;
  text->SetText(std::to_string(value));
}

void RewardedChestView::Validate(Validator& validator) const {
  validator.Require(openProgressImage && verticalGroup && currencyItemPrefab,
                    "a chest's view needs its openProgressImage, verticalGroup and currencyItemPrefab");
}

void RewardedChestView::Initialize(const BaseChest::Contents& contents) {
  Extensions::DestroyAllFromScene(currencyItems);
  // The count includes entries without a resource, which the loop then skips. The old items are
  // removed before this test, so contents that don't fit leave no outdated amounts behind.
  if (contents.size() > MOST_CURRENCIES) return;
  for (const ResourceToDrop& entry : contents) {
    if (!entry.resourceToDrop) continue;
    ChestCurrencyItem& item = Instantiate(*currencyItemPrefab, *verticalGroup);
    item.Initialize({CurrencyOf(entry), RoundToInt(WorthOf(entry))},
                    contents.size() == 1 ? textSize.maxValue : textSize.minValue);
    currencyItems.emplace_back(item);
  }
}

void RewardedChestView::ChangeText(const BaseChest::Contents& contents) {
  const auto shownCurrency = [](const Ref<ChestCurrencyItem>& item) { return item->Currency(); };
  // The comparison covers length as well as order, so once it passes, index i stands for the same
  // currency in both lists.
  if (!std::ranges::equal(contents, currencyItems, {}, CurrencyOf, shownCurrency))
    return Initialize(contents);
  for (std::size_t i = 0; i < contents.size(); i++) currencyItems[i]->ChangeText(ToInt(WorthOf(contents[i])));
}

void RewardedChestView::StartOpen(float openTime, Callback<> callback) {
  // Ends an earlier fill first, so that only one tween at a time writes the fill amount.
  StopOpen();
  fill =
      TweenBetween(this, 0.f, 1.f, openTime, [this](float share) { openProgressImage->SetFillAmount(share); })
          .SetEase(Ease::Linear)
          .OnComplete(std::move(callback));
}

void RewardedChestView::StopOpen() {
  fill.Kill();
  openProgressImage->SetFillAmount(0);
}

void RewardedChestView::Hide() {
  fill.Kill();
  Object().SetLocalScale(ZERO);
  openProgressImage->Object().SetActive(false);
}

}  // namespace game
