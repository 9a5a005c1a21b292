/*
 * Offers money for an advert and locks the button while it rests. The start of the rest is saved
 * as a clock time, and `RestAdsButton` works out the remaining time from it once a second, so a
 * new window picks up a rest that an earlier one began.
 */
#include "menu/squad/SquadMenuWindow.h"

#include "engine/ui/Label.h"
#include "menu/cards/CardsPanel.h"
#include "menu/data/MenuConfig.h"
#include "menu/widgets/BuyPackageButton.h"
#include "shell/config/AbTestController.h"
#include "shell/currency/FlyValueInUiController.h"
#include "shell/save/SaveManager.h"
#include "shell/windows/WindowManager.h"

namespace game {

STEELHOLD_REGISTER(SquadMenuWindow)

void SquadMenuWindow::WhenCreated() {
  adButton->Object().SetActive(!AbTestController::UpgradePopUpButtonsInfo().isNeedShowPoUpButtons);
  adButton->OnClick.Subscribe(this, [this] { AdButtonOnClicked.Raise(); });
  mergeButton->OnClick.Subscribe(this, [this] { MergeButtonOnClicked.Raise(); });
}

// Meant to run once for each window: the height is multiplied in place, so with a coefficient of
// 1.2 a height of 1000 becomes 1200, and a second call would make it 1440.
void SquadMenuWindow::Initialize(int adMoneyReward) {
  RectTransform& panel = RectOf(*cardsPanel);
  panel.SetHeight(panel.Height() * WindowManager::Instance().CanvasScaleCoefficient());
  cardsPanel->Initialize();
  adButtonText->SetText(FillPattern("+{0}", {adMoneyReward}));
  rest = StartRoutine(RestAdsButton());
}

void SquadMenuWindow::Show(WindowInfoPtr screenInfo) {
  BaseWindow::Show(std::move(screenInfo));
  // A hidden button makes no offer, so none is tracked.
  if (adButton->Object().IsActive()) RewardTicketUser::Instance().TryTrackRewardOffer(*this);
}

void SquadMenuWindow::StoreAdsButtonRest() {
  if (AbTestController::IsShowRewardButtonWithDelay()) {
    SaveManager::SetSquadWindowMoneyButtonTimerStart(WallClock::Now());
  }
}

void SquadMenuWindow::ResetAdsButtonTimer() {
  StoreAdsButtonRest();
  // The old routine must end first, or two of them would drive the same button.
  rest.Stop();
  rest = StartRoutine(RestAdsButton());
}

TimeSpan SquadMenuWindow::AdsButtonTimeToUnlockLeft() {
  if (!AbTestController::IsShowRewardButtonWithDelay()) return {};
  // With a delay of 300 seconds, 0.4 elapsed leaves 299.6, shown as 300. After 400 seconds the
  // result is negative, which `RestAdsButton` takes as over.
  const TimeSpan elapsed = WallClock::Now() - SaveManager::SquadWindowMoneyButtonTimerStart();
  // Rounded up, so that a rest of five minutes begins by showing five minutes.
  return TimeSpan::FromSeconds(std::ceil(AbTestController::AdsButtonDelay() - elapsed.TotalSeconds()));
}

Routine SquadMenuWindow::RestAdsButton() {
  // The time is computed afresh on each pass instead of counted down, so late wake-ups add no
  // error. Without a rest left, the button unlocks with no wait.
  for (TimeSpan left = AdsButtonTimeToUnlockLeft(); left.ticks > 0; left = AdsButtonTimeToUnlockLeft()) {
    LockAdsButton();
    adButton->SetSecondTimerText(left);
    co_await WaitRealSeconds(1);
  }
  UnlockAdsButton();
}

void SquadMenuWindow::LockAdsButton() {
  adButton->Lock();
  adButton->SetFree(false);
  adButton->EnableLockedText(true);
}

void SquadMenuWindow::UnlockAdsButton() {
  adButton->Unlock();
  adButton->SetFree(true);
  adButton->EnableLockedText(false);
}

void SquadMenuWindow::LaunchFlyingCurrency(CurrencyType currencyType, int addedMoneyCountByReward) {
  moneyByAdsFlyController->AddCurrencyByFlight(currencyType, addedMoneyCountByReward, moneysCount,
                                               /*shouldDisableTouch=*/false, nullptr, {}, {}, ANALYTIC_PLACE);
}

}  // namespace game
