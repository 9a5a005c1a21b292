#pragma once

// The card pop-up's two rewarded buttons. Each pays a few times, then rests for a while and is refilled.

#include "foundation/buttons/CustomButton.h"
#include "foundation/timers/Timer.h"
#include "menu/data/MenuConfig.h"
#include "shell/currency/RewardTicketUser.h"

namespace engine {
class Label;
}

namespace game {

class FlyUiObject;
class FlyValueInUiController;
class UnitCard;
struct UpgradePopUpCurrencyButtonData;

/// What is left of one kind of reward, whether or not its button exists. The uses are kept for the run. A
/// rest is stored as it starts, and passes in wall-clock time.
struct RewardAllowance {
  int UsesLeft() const;
  /// 0 when it is not resting.
  float SecondsToRest() const;
  /// The last use starts the rest.
  void Spend() const;
  void EndRest() const;

  UpgradePopUpCurrencyButtonInfo info;
  Global<int>* usesSpent = nullptr;
  UpgradePopUpCurrencyButtonData (*load)() = nullptr;
  void (*save)(const UpgradePopUpCurrencyButtonData&) = nullptr;
};

/// Shows an advert, or spends a ticket, for a reward. An advert that ends after the button has gone is paid
/// and counted all the same.
class ReusableButton : public CustomButton, public IRewardOfferSender {
 public:
  /// The icons of a reward have landed.
  Event<> OnFlyEnd;

  void Click();
  /// Also reports the offer.
  void Unlock() override;

  bool IsNeedSendRewardOffer() const override { return !IsLocked() && Object().IsActive(); }
  bool IsNeedShowTicketsValueBar() const override { return IsNeedSendRewardOffer(); }
  void FailToSendRewardOffer() override {}

 protected:
  static constexpr std::string_view ANALYTIC_PLACE = "upgrade_info_popup";

  void WhenCreated() override;
  void WhenStarted() override { UpdateReuseButton(); }

  virtual RewardAllowance Allowance() const = 0;
  virtual void PayByFlight(int amount) = 0;
  /// Pays with nothing to see, and needs no button to do so.
  virtual std::function<void(int)> PlainPayment() const = 0;
  Callback<> RaiseFlyEnd();

  Ref<Image> currencyImage;
  Ref<FlyValueInUiController> moneyByAdsFlyController;
  int moneysCount = 10;

 private:
  /// Seconds from a reward until the next offer is reported.
  static constexpr float TRACK_REWARD_OFFER_DELAY = 0.01f;

  void TakeReward(int amount);
  /// Brings the badge, the lock and the countdown in line with the allowance.
  void UpdateReuseButton();
  void StartCountDown(float seconds);
  void ShowTimeLeft(float seconds);

  Ref<BaseAnimation> reuseAmountImageAnimation;
  Ref<Label> reuseAmountText;
  Ref<Label> currencyAmountText;
  Ref<Label> timeText;
  std::vector<Ref<BaseAnimation>> timerAnimations;

  int previousSeconds = -1;
  BackwardTimer backwardTimer;

  STEELHOLD_FIELDS(ReusableButton, CustomButton, currencyImage, moneyByAdsFlyController, moneysCount,
                   reuseAmountImageAnimation, reuseAmountText, currencyAmountText, timeText, timerAnimations)
};

class UpgradePopUpCurrencyButton : public ReusableButton {
 public:
  std::string RewardOfferName() const override { return "ad_rewarded_upgrade_pop_up_currency"; }

 protected:
  void WhenCreated() override;
  RewardAllowance Allowance() const override;
  void PayByFlight(int amount) override;
  std::function<void(int)> PlainPayment() const override;

 private:
  static inline Global<int> usesSpent;

  CurrencyType currencyType = CurrencyType::Money;

  STEELHOLD_FIELDS(UpgradePopUpCurrencyButton, ReusableButton, currencyType)
};

/// Pays upgrade cards for the kind that the pop-up shows.
class UpgradePopUpCardsButton : public ReusableButton {
 public:
  /// `countPostfix` follows the number of cards as that counts up.
  void SetUnitCard(const UnitCard& unitCard, std::string countPostfix);
  std::string RewardOfferName() const override { return "ad_rewarded_upgrade_pop_up_cards"; }

 protected:
  RewardAllowance Allowance() const override;
  void PayByFlight(int amount) override;
  std::function<void(int)> PlainPayment() const override;

 private:
  static inline Global<int> usesSpent;

  Ref<Label> cardsText;
  /// The hidden icon of which the flight makes copies.
  Ref<FlyUiObject> flyPrefab;

  CharacterType characterType = CharacterType::None;
  std::string postfix;

  STEELHOLD_FIELDS(UpgradePopUpCardsButton, ReusableButton, cardsText, flyPrefab)
};

}  // namespace game
