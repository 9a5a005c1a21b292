/*
 * Drives a rewarded button through a cycle of uses and rests. A click asks `RewardTicketUser` for
 * the reward. Once it is earned, a use is spent, the reward is paid, and the button shows either
 * the uses left or a countdown. The two concrete buttons supply the allowance and two ways to pay,
 * one with flying icons and one without. Uses are counted in a static of each concrete class and a
 * rest goes through the save functions, so a button made anew carries on from the same state.
 */
#include "menu/cards/ReusableButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/animation/BaseAnimation.h"
#include "foundation/text/TimeConvertExtensions.h"
#include "menu/cards/UnitCard.h"
#include "menu/data/SavedCountdowns.h"
#include "shell/cards/UnitCardsStorage.h"
#include "shell/config/AbTestController.h"
#include "shell/currency/CurrencyManager.h"
#include "shell/currency/FlyValueInUiController.h"
#include "shell/data/CommonObjectsData.h"
#include "shell/save/SaveManager.h"

namespace game {

STEELHOLD_REGISTER(ReusableButton)
STEELHOLD_REGISTER(UpgradePopUpCurrencyButton)
STEELHOLD_REGISTER(UpgradePopUpCardsButton)

int RewardAllowance::UsesLeft() const { return SecondsToRest() > 0 ? 0 : info.reuseAmount - **usesSpent; }

// A record whose time has run out reads as 0 even if nobody has called `EndRest`, for instance
// because the button was gone when the rest ended.
float RewardAllowance::SecondsToRest() const {
  UpgradePopUpCurrencyButtonData rest = load();
  if (!rest.isCountdown) return 0;
  // A rest that began under a clock since set back begins now, so that it lasts no longer than it should.
  if (const DateTime now = WallClock::Now(); rest.dateTime > now) {
    rest.dateTime = now;
    save(rest);
  }
  const double elapsed = (WallClock::Now() - rest.dateTime).TotalSeconds();
  // With `lastSeconds` 600 and 200 seconds gone this gives 400. After 700 seconds the difference
  // is -100, and the result is 0.
  return static_cast<float>(std::max(0.0, rest.lastSeconds - elapsed));
}

void RewardAllowance::Spend() const {
  // With a `reuseAmount` of 3, the first two uses are only counted. The third sets the count back
  // to 0 and saves a rest, so the full number is there again when the rest ends.
  if (++**usesSpent < info.reuseAmount) return;
  **usesSpent = 0;
  save({.isCountdown = true, .lastSeconds = info.secondsToReuseAmountUpdate});
}

void RewardAllowance::EndRest() const { save({}); }

void ReusableButton::WhenCreated() {
  CustomButton::WhenCreated();
  OnClick.Subscribe(this, &ReusableButton::Click);
  currencyAmountText->SetText(FillPattern("+{0}", {Allowance().info.currencyAddAmount}));
}

void ReusableButton::Click() {
  if (IsLocked()) return;
  // The allowance and the plain payment are fetched now, while the button surely exists, and held
  // by value, since the callback belongs to the application and may run after the button has gone.
  // The use is spent before `TakeReward`, whose refresh reads the new count.
  const auto whenEarned = [self = Ref(this), allowance = Allowance(), pay = PlainPayment()] {
    allowance.Spend();
    if (self) {
      self->TakeReward(allowance.info.currencyAddAmount);
    } else {
      pay(allowance.info.currencyAddAmount);
    }
  };
  RewardTicketUser::Instance().Earn(RewardOfferName(), {Owner::Application(), whenEarned});
}

void ReusableButton::Unlock() {
  CustomButton::Unlock();
  // `UpdateReuseButton` unlocks after each reward that leaves the button out of a rest, so the
  // next offer is reported then too.
  After(TRACK_REWARD_OFFER_DELAY, this, [this] {
    RewardTicketUser::Instance().TryTrackRewardOffer(*this);
  }).OnRealTime();
}

Callback<> ReusableButton::RaiseFlyEnd() {
  return {this, [this] { OnFlyEnd.Raise(); }};
}

void ReusableButton::TakeReward(int amount) {
  PayByFlight(amount);
  UpdateReuseButton();
}

// Runs at the start, after each reward and at the end of a countdown. The remaining time is read
// once, so that the badge, the timer and the lock agree with one another.
void ReusableButton::UpdateReuseButton() {
  const RewardAllowance allowance = Allowance();
  const float rest = allowance.SecondsToRest();
  const bool isResting = rest > 0;
  reuseAmountText->SetText(std::to_string(allowance.UsesLeft()));
  reuseAmountImageAnimation->SetShown(!isResting);
  for (const auto& animation : timerAnimations) animation->SetShown(isResting);
  if (isResting) {
    StartCountDown(rest);
  } else {
    Unlock();
  }
}

void ReusableButton::StartCountDown(float seconds) {
  Lock();
  // Sets the text at once, without waiting for the timer to report.
  ShowTimeLeft(seconds);
  const auto refill = [this] {
    // The rest has to be cleared first, because `UpdateReuseButton` reads it again and would start
    // another countdown if the wall clock still left a fraction of a second.
    Allowance().EndRest();
    UpdateReuseButton();
  };
  backwardTimer.Start(seconds, {this, refill}, {this, &ReusableButton::ShowTimeLeft});
}

void ReusableButton::ShowTimeLeft(float seconds) {
  const int whole = ToInt(std::max(seconds, 0.f));
  // The label is written only when the whole number of seconds changes. `previousSeconds` starts
  // at -1, which a clamped value cannot equal, so the first call does write.
  if (std::exchange(previousSeconds, whole) == whole) return;
  timeText->SetText(ClockText(whole));
}

void UpgradePopUpCurrencyButton::WhenCreated() {
  ReusableButton::WhenCreated();
  currencyImage->SetSprite(CommonObjectsData::GetCurrencyData(currencyType).mainIcon);
}

RewardAllowance UpgradePopUpCurrencyButton::Allowance() const {
  // `usesSpent` is this class's own static, so spending a use here leaves the cards button's count
  // alone.
  return {AbTestController::UpgradePopUpButtonsInfo().moneyButtonInfo, &usesSpent,
          &SaveManager::UpgradeCardsPopUpCurrencyData, &SaveManager::SetUpgradeCardsPopUpCurrencyData};
}

void UpgradePopUpCurrencyButton::PayByFlight(int amount) {
  moneyByAdsFlyController->AddCurrencyByFlight(currencyType, amount, moneysCount,
                                               /*shouldDisableTouch=*/false, nullptr, {}, RaiseFlyEnd(),
                                               ANALYTIC_PLACE);
}

std::function<void(int)> UpgradePopUpCurrencyButton::PlainPayment() const {
  return [type = currencyType](int amount) {
    CurrencyManager::AddCurrency(type, amount, AddingType::PrefsAndUi, ANALYTIC_PLACE);
  };
}

// Has to run before a reward is paid, as the kind is `None` until then. The hidden icon gets the
// sprite too, because the flying copies are made from it.
void UpgradePopUpCardsButton::SetUnitCard(const UnitCard& unitCard, std::string countPostfix) {
  characterType = unitCard.CharacterType();
  postfix = std::move(countPostfix);
  const Ref<Sprite> icon = unitCard.CommonUnitCardData()->infoUpgradeCardSprite;
  currencyImage->SetSprite(icon);
  flyPrefab->image->SetSprite(icon);
}

RewardAllowance UpgradePopUpCardsButton::Allowance() const {
  return {AbTestController::UpgradePopUpButtonsInfo().cardsButtonInfo, &usesSpent,
          &SaveManager::UpgradeCardsPopUpCardData, &SaveManager::SetUpgradeCardsPopUpCardData};
}

void UpgradePopUpCardsButton::PayByFlight(int amount) {
  // Read before the payment, so that the label counts up from the old number. With 20 cards held
  // and 5 earned, the flight gets 20 and 5 while the store already has the 5 added.
  const int held = UnitCardsStorage::GetUpgradesCardByType(characterType);
  PlainPayment()(amount);
  moneyByAdsFlyController->StartFly(*cardsText, held, amount, moneysCount, postfix,
                                    /*shouldDisableTouch=*/false, nullptr, /*isDisableOnFlown=*/true,
                                    RaiseFlyEnd());
}

std::function<void(int)> UpgradePopUpCardsButton::PlainPayment() const {
  return
      [kind = characterType](int amount) { UnitCardsStorage::AddUpgradeCards(kind, amount, ANALYTIC_PLACE); };
}

}  // namespace game
