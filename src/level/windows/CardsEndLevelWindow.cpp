/*
 * Fills the windows that close a level with the rows of what was earned, and offers either a plain
 * way on or a choice between an advert and a refusal. Show sets up the currency bar, lists the
 * earnings, derives the advert's sum from them and only then connects the buttons. The refusal and
 * the continue button hide the window directly; the advert leads through RewardTicketUser to
 * PayReward, whose flight is handed the same way out. The victory adds its ranking of towers after
 * the common part.
 */
#include "level/windows/CardsEndLevelWindow.h"

#include "engine/ui/Label.h"
#include "foundation/animation/BaseAnimation.h"
#include "foundation/buttons/CustomButton.h"
#include "level/windows/EndLevelItems.h"
#include "shell/config/AbTestController.h"
#include "shell/flow/ProgressManager.h"

namespace game {

STEELHOLD_REGISTER(CardsEndLevelWindow)
STEELHOLD_REGISTER(CardsWinWindow)
STEELHOLD_REGISTER(CardsLoseWindow)

void CardsEndLevelWindow::Validate(Validator& validator) const {
  validator.Require(earnedResourceItemPrefab && earnedItemsParent,
                    "it needs the earnings' template and parent");
  validator.Require(continueButton && noThanksButton && addMoneyButton, "it needs its three buttons");
  validator.Require(addedMoneyByAdsText && moneyByAdsFlyController, "it needs the advert's text and flight");
}

void CardsEndLevelWindow::Show(WindowInfoPtr screenInfo) {
  BaseWindow::Show(std::move(screenInfo));
  CurrencyItemsController& bar = CurrencyItemsController::Instance();
  // The bar is shared, so what it held before is cleared away before this window's own currencies
  // are created.
  bar.HideCurrencies();
  bar.DeleteItems();
  bar.ChangeSortingType(CurrencyBarSortingType::Horizontal);
  bar.CreateCurrencies(BarCurrencies(), true);

  const CardsEndLevelWindowInfo* info = Info<CardsEndLevelWindowInfo>();
  if (!info) return;
  // The refusal button is added to the animations the window already has for hiding, so that it
  // leaves together with the rest.
  Animations leaving = HideAnimations();
  leaving.push_back(noThanksButton->ShowHideAnimation());
  SetHideAnimations(std::move(leaving));
  noThanksButton->Show();

  // This has to come before the sum of the advert, which is worked out from the Money found here.
  const int earnedMoney = ListEarnings(info->earnedCurrencies);
  // After level 1, or when the test switches the reward off, there is only the continue button.
  ChangeButtons(ProgressManager::LastCompletedLevel() == 1 || !AbTestController::IsEndLevelRewardShown());
  // The factor is multiplied as it stands: with 0.5, 300 earned Money offers 150, while 120 would
  // offer 60 and is raised to 100. The minimum also covers a level that brought no Money.
  addedMoneyCountByReward =
      std::max(MIN_MONEY_BY_REWARD,
               ToInt(static_cast<float>(earnedMoney) * AbTestController::AddedMoneyPercentOnLevelEnd()));
  addedMoneyByAdsText->SetText(FillPattern("+{0}", {addedMoneyCountByReward}));

  continueButton->OnClick.Subscribe(this, &CardsEndLevelWindow::ContinuedButton_OnClick);
  noThanksButton->OnClick.Subscribe(this, &CardsEndLevelWindow::ContinuedButton_OnClick);
  addMoneyButton->OnClick.Subscribe(this, &CardsEndLevelWindow::AddedMoneyByRewardButton_OnClick);
}

int CardsEndLevelWindow::ListEarnings(const std::vector<CurrencyValue>& earnedCurrencies) {
  int earnedMoney = 0;
  for (const CurrencyValue& earned : earnedCurrencies) {
    // Only Gold is left out at zero; other currencies get their row even with nothing earned.
    if (earned == CurrencyValue{CurrencyType::Gold, 0}) continue;
    Instantiate(*earnedResourceItemPrefab, *earnedItemsParent).Initialize(earned);
    // This assigns and does not add up, so the callers get the value of the last Money entry, or 0
    // without one.
    if (earned.currencyType == CurrencyType::Money) earnedMoney = earned.currencyValue;
  }
  return earnedMoney;
}

void CardsEndLevelWindow::ChangeButtons(bool isOnlyContinue) {
  continueButton->Object().SetActive(isOnlyContinue);
  noThanksButton->Object().SetActive(!isOnlyContinue);
  addMoneyButton->Object().SetActive(!isOnlyContinue);
  // The offer is tracked after the buttons are switched, because IsNeedSendRewardOffer reads
  // whether `addMoneyButton` is active.
  if (!isOnlyContinue) RewardTicketUser::Instance().TryTrackRewardOffer(*this);
}

bool CardsEndLevelWindow::IsNeedSendRewardOffer() const {
  return addMoneyButton->Object().IsActive() && !IsHidden();
}

void CardsEndLevelWindow::AddedMoneyByRewardButton_OnClick() {
  RewardTicketUser::Instance().Earn(RewardOfferName(), {this, &CardsEndLevelWindow::PayReward});
}

// Pays the sum that Show fixed and printed on the label; `moneysCount` sets only the number of
// icons. Incomplete control points are passed as null, and the last callback hides the window
// without another press.
void CardsEndLevelWindow::PayReward() {
  moneyByAdsFlyController->AddCurrencyByFlight(
      CurrencyType::Money, addedMoneyCountByReward, moneysCount, true,
      moneyFlyControlPoints.IsComplete() ? &moneyFlyControlPoints : nullptr, {},
      {this, &CardsEndLevelWindow::ContinuedButton_OnClick}, AnalyticsPlace());
}

void CardsWinWindow::Validate(Validator& validator) const {
  CardsEndLevelWindow::Validate(validator);
  validator.Require(defendUnitInfoItemPrefab && defendUnitInfoItemParent,
                    "it needs the towers' template and parent");
}

void CardsWinWindow::Show(WindowInfoPtr screenInfo) {
  CardsEndLevelWindow::Show(std::move(screenInfo));
  const CardsWinWindowInfo* info = Info<CardsWinWindowInfo>();
  if (!info) return;

  // A copy, because the info is read-only here and the list is about to be changed and sorted.
  std::vector<DefendUnitUiInfo> towers = info->defendUnitInfos;
  for (DefendUnitUiInfo& tower : towers) {
    // A share can be NaN, as 0 / 0 gives; that would break the ordering the sort relies on, and
    // neither NaN nor infinity converts to a whole percentage.
    if (!std::isfinite(tower.damageFactor)) tower.damageFactor = 0;
  }
  // Highest first; towers with equal shares keep the order they came in.
  std::ranges::stable_sort(towers, std::greater{}, &DefendUnitUiInfo::damageFactor);
  // Shows five towers at most, each row starting one delay after the row above: 0.25 gives 0,
  // 0.25, 0.5 and so on. A share of 0.5 is passed as 50, and the top row is marked as the most
  // valuable even if its share is 0.
  for (int i = 0; i < MAX_ROWS && i < std::ssize(towers); i++) {
    Instantiate(*defendUnitInfoItemPrefab, *defendUnitInfoItemParent)
        .Initialize(delayBetweenShowItems * static_cast<float>(i), towers[i].upgradedUnitType,
                    ToInt(towers[i].damageFactor * 100), i == 0);
  }
}

}  // namespace game
