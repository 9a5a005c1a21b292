#pragma once

// The shop's daily offers: a few slots, each drawn from its own candidates and collected once for each draw.

#include "foundation/buttons/CustomButton.h"
#include "menu/data/MenuConfig.h"
#include "menu/data/SavedCountdowns.h"
#include "menu/shop/WallClockTimer.h"
#include "shell/currency/CurrencyValue.h"

namespace engine {
class Graphic;
class Label;
}  // namespace engine

namespace game {

class CurrencyFlight;

struct DailyRewardButtonInfo {
  int buttonIndex = 0;
  DailyRewardInfo dailyRewardInfo;
  Ref<Sprite> bigCurrencySprite;
  Ref<CurrencyFlight> flight;
};

/// Takes the price of one offer, if it has any, and pays it out. It refuses the click while it is locked or
/// the player is short of the price.
class DailyRewardButton : public CustomButton {
 public:
  /// The offer has been taken, and is about to be paid out.
  Event<> OnFlyCurrency;

  /// Once.
  void SetInfo(const game::DailyRewardButtonInfo& info);
  const game::DailyRewardButtonInfo& DailyRewardButtonInfo() const { return dailyRewardButtonInfo; }
  bool IsPaid() const;
  bool IsPriceButtonLocked() const;

 private:
  CurrencyValue Price() const;
  void UpdatePriceButton();
  void Click();

  Ref<Image> currencyIcon;
  Ref<Label> getCurrencyText;
  Ref<Label> freeText;
  Ref<Label> priceText;
  Ref<Image> priceIcon;
  /// Shown while the price is too high.
  std::vector<Ref<BaseAnimation>> buttonLockAnimations;

  game::DailyRewardButtonInfo dailyRewardButtonInfo;

  STEELHOLD_FIELDS(DailyRewardButton, CustomButton, currencyIcon, getCurrencyText, freeText, priceText,
                   priceIcon, buttonLockAnimations)
};

/// One slot. Collecting locks it, also in the store.
class DailyRewardView : public Component {
 public:
  Event<DailyRewardView&> OnRewardCollected;

  static bool LastLockState(int slot);
  static void SetLastLockState(int slot, bool isLocked);

  /// Once.
  void SetInfo(const DailyRewardButtonInfo& info);
  void Show();
  void Hide(Callback<> callback = {});
  DailyRewardButton& RewardButton() const { return *dailyRewardButton; }

 private:
  void Lock();

  Ref<DailyRewardButton> dailyRewardButton;
  Ref<Image> bigCurrencyIcon;
  std::vector<Ref<BaseAnimation>> showHideAnimations;
  std::vector<Ref<BaseAnimation>> enableOnLock;
  std::vector<Ref<BaseAnimation>> enableOnUnlock;
  std::vector<Ref<Graphic>> greyedOnLock;

  STEELHOLD_FIELDS(DailyRewardView, Component, dailyRewardButton, bigCurrencyIcon, showHideAnimations,
                   enableOnLock, enableOnUnlock, greyedOnLock)
};

/// Shows the slots, and draws them anew whenever its countdown is over. The draw, the locks and the
/// countdown are stored together, so they hold across any kind of restart.
class DailyRewardPanel : public Component {
 public:
  Event<> OnViewsRefreshed;
  /// As it is destroyed.
  Event<> OnClosed;

  /// The drawn candidate of each slot. A stored draw that no longer fits the configuration is made again.
  static std::vector<int> GetOffersIndexes(bool isNewIndexes);
  static TimeCountdownData LastFreeRewardTimeCountdown();
  /// In the past while a draw is due.
  static DateTime NextDrawTime();

  void Show();
  const std::vector<Ref<DailyRewardView>>& DailyRewardViews() const { return dailyRewardViews; }

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;
  void WhenDestroyed() override { OnClosed.Raise(); }

 private:
  void DrawAnew();
  void RunCountdown();
  void ReplaceOffers();
  void RecreateOffers();

  OrderedMap<CurrencyType, Ref<Sprite>> currencySprites;
  Ref<Label> timeText;
  Ref<DailyRewardView> dailyRewardViewPrefab;
  Ref<SceneObject> layoutGroup;
  std::vector<Ref<BaseAnimation>> animations;
  Ref<CurrencyFlight> flight;

  DailyRewardPanelInfo dailyRewardPanelInfo;
  WallClockTimer countdown;
  std::vector<Ref<DailyRewardView>> dailyRewardViews;

  STEELHOLD_FIELDS(DailyRewardPanel, Component, currencySprites, timeText, dailyRewardViewPrefab, layoutGroup,
                   animations, flight)
};

}  // namespace game
