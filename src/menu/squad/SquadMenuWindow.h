#pragma once

#include "engine/core/DateTime.h"
#include "shell/currency/RewardTicketUser.h"
#include "shell/windows/BaseWindow.h"

namespace engine {
class Label;
}

namespace game {

class AdsButton;
class CardsPanel;
class CustomButton;
class FlyValueInUiController;

/// The squad tab's window: the card list, the merge button, and an advert button that rests after each
/// reward, also while the game is closed. `SquadMenuController` shows a new one at every visit.
class SquadMenuWindow : public BaseWindow, public IRewardOfferSender {
 public:
  static constexpr std::string_view ADVERT_PLACEMENT = "ad_rewarded_squad_screen_money";
  static constexpr std::string_view ANALYTIC_PLACE = "squad_window";

  /// Stores that the advert button's rest begins now, if it is configured to have one.
  static void StoreAdsButtonRest();

  Event<> AdButtonOnClicked;
  Event<> MergeButtonOnClicked;

  void Initialize(int adMoneyReward);
  void Show(WindowInfoPtr screenInfo = nullptr) override;
  void ResetAdsButtonTimer();
  /// Pays at once.
  void LaunchFlyingCurrency(CurrencyType currencyType, int addedMoneyCountByReward);

  game::CardsPanel& CardsPanel() const { return *cardsPanel; }
  AdsButton& AdButton() const { return *adButton; }
  CustomButton& MergeButton() const { return *mergeButton; }

  bool IsNeedSendRewardOffer() const override { return !IsHidden(); }
  bool IsNeedShowTicketsValueBar() const override { return !IsHidden(); }
  std::string RewardOfferName() const override { return std::string(ADVERT_PLACEMENT); }
  void FailToSendRewardOffer() override {}

 protected:
  void WhenCreated() override;

 private:
  static TimeSpan AdsButtonTimeToUnlockLeft();

  void LockAdsButton();
  void UnlockAdsButton();
  Routine RestAdsButton();

  /// Laid out for the reference screen, and taller on a taller one. The two buttons ride on its top.
  Ref<game::CardsPanel> cardsPanel;
  Ref<AdsButton> adButton;
  Ref<Label> adButtonText;
  Ref<CustomButton> mergeButton;
  int moneysCount = 10;
  Ref<FlyValueInUiController> moneyByAdsFlyController;

  RoutineHandle rest;

  STEELHOLD_FIELDS(SquadMenuWindow, BaseWindow, cardsPanel, adButton, adButtonText, mergeButton, moneysCount,
                   moneyByAdsFlyController)
};

}  // namespace game
