#pragma once

#include "level/data/EndLevelWindowInfos.h"
#include "shell/currency/FlyValueInUiController.h"
#include "shell/currency/RewardTicketUser.h"

namespace game {

class CustomButton;
class DefendUnitInfoItem;
class EarnedResourceItem;

/// Base of the windows that close a level: it lists what was earned and offers more Money for an advert.
/// Every way out hides it, and its opener goes on from there. With the wrong info it has no rows and its
/// buttons do nothing.
class CardsEndLevelWindow : public BaseWindow, public IRewardOfferSender {
 public:
  void Show(WindowInfoPtr screenInfo = nullptr) override;

  bool IsNeedSendRewardOffer() const override;
  bool IsNeedShowTicketsValueBar() const override { return IsNeedSendRewardOffer(); }
  std::string RewardOfferName() const override { return "ad_rewarded_money_on_end_screen"; }
  void FailToSendRewardOffer() override {}

 protected:
  void Validate(Validator& validator) const override;

  /// Those that the currency bar shows.
  virtual std::vector<CurrencyType> BarCurrencies() const = 0;
  virtual std::string_view AnalyticsPlace() const = 0;

 private:
  static constexpr int MIN_MONEY_BY_REWARD = 100;

  /// Gives the Money among them.
  int ListEarnings(const std::vector<CurrencyValue>& earnedCurrencies);
  void ChangeButtons(bool isOnlyContinue);
  void ContinuedButton_OnClick() { Hide(); }
  void AddedMoneyByRewardButton_OnClick();
  void PayReward();

  Ref<EarnedResourceItem> earnedResourceItemPrefab;
  Ref<SceneObject> earnedItemsParent;
  Ref<CustomButton> continueButton;
  Ref<CustomButton> noThanksButton;
  Ref<CustomButton> addMoneyButton;
  Ref<Label> addedMoneyByAdsText;
  /// The icons that fly.
  int moneysCount = 10;
  /// Unless set, those of the controller.
  FlyControlPoints moneyFlyControlPoints;
  Ref<FlyValueInUiController> moneyByAdsFlyController;

  int addedMoneyCountByReward = 0;

  STEELHOLD_FIELDS(CardsEndLevelWindow, BaseWindow, earnedResourceItemPrefab, earnedItemsParent,
                   continueButton, noThanksButton, addMoneyButton, addedMoneyByAdsText, moneysCount,
                   moneyFlyControlPoints, moneyByAdsFlyController)
};

/// The victory, with the towers ranked by the damage they dealt.
class CardsWinWindow : public CardsEndLevelWindow {
 public:
  void Show(WindowInfoPtr screenInfo = nullptr) override;

 protected:
  void Validate(Validator& validator) const override;
  std::vector<CurrencyType> BarCurrencies() const override {
    return {CurrencyType::Gold, CurrencyType::Money};
  }
  std::string_view AnalyticsPlace() const override { return "win_window"; }

 private:
  static constexpr int MAX_ROWS = 5;

  Ref<DefendUnitInfoItem> defendUnitInfoItemPrefab;
  Ref<SceneObject> defendUnitInfoItemParent;
  float delayBetweenShowItems = 0;  // seconds

  STEELHOLD_FIELDS(CardsWinWindow, CardsEndLevelWindow, defendUnitInfoItemPrefab, defendUnitInfoItemParent,
                   delayBetweenShowItems)
};

/// The defeat, once the revive has been refused.
class CardsLoseWindow : public CardsEndLevelWindow {
 protected:
  std::vector<CurrencyType> BarCurrencies() const override {
    return {CurrencyType::RewardTicket, CurrencyType::Gold, CurrencyType::Money};
  }
  std::string_view AnalyticsPlace() const override { return "lose_window"; }

  STEELHOLD_FIELDS(CardsLoseWindow, CardsEndLevelWindow)
};

}  // namespace game
