/*
 * Works out which packages and daily offers of the shop deserve a badge. The package kinds share
 * one search: `AvailablePackages` filters by the listed types and asks the kind's `IsAvailable`,
 * and both the tab's badge and the marked buy buttons follow from its result. Daily offers are
 * judged from the drawn indexes for the tab, and from the panel's views for the marks.
 * `FindElements` also renews the clock deadlines, since each update forgets them.
 */
#include "meta/badges/ShopNotificationStates.h"

#include "menu/packages/PackageObject.h"
#include "menu/shop/DailyRewardPanel.h"
#include "menu/shop/ShopMenuController.h"
#include "menu/shop/ShopMenuWindow.h"
#include "shell/config/AbTestController.h"
#include "shell/currency/CurrencyManager.h"

namespace game {

ShopPackageNotificationState::ShopPackageNotificationState(const ShopPackageNotificationInfo& info,
                                                           const SharedNotificationInfo& sharedInfo)
    : NotificationState(info, sharedInfo), packageTypes(info.packageTypes) {
  Watch(CurrencyManager::OnCurrencyPrefsValueChanged);
  Watch(Tab<ShopMenuController>().OnPackageOpened);
}

std::vector<PackageType> ShopPackageNotificationState::AvailablePackages() const {
  std::vector<PackageType> available;
  for (const auto& package : Tab<ShopMenuController>().ShopPackageObjects()) {
    const bool isListed = std::ranges::count(packageTypes, package->PackageType()) > 0;
    if (isListed && package->Info().isVisibleInShop && IsAvailable(*package)) {
      available.push_back(package->PackageType());
    }
  }
  return available;
}

NotificationState::Elements ShopPackageNotificationState::FindElements() {
  auto& shop = Tab<ShopMenuController>();
  for (const auto& package : shop.ShopPackageObjects()) {
    // This runs for every package, listed or not, and whether or not it has a button, so the end
    // of a wait is noticed in any case.
    if (package->Info().isFreeAfterTime) WatchClock(package->NextFreeOpeningTime());
    if (package->Info().isSpecial) WatchClock(package->SpecialRestEnd());
  }

  Elements buttons;
  for (const PackageType type : AvailablePackages()) {
    // A package without a button is skipped here but still counts for the tab's badge.
    if (const CustomButton* button = shop.GetPackageBuyButtonTransform(type))
      buttons.emplace_back(button->Object());
  }
  return buttons;
}

bool ShopPurchaseNotificationState::IsAvailable(const PackageObject& package) const {
  // Free openings are left to the gift kind, so a package never meets both conditions at once.
  return !package.IsNextOpeningFree() && CurrencyManager::HasCurrencyValue(package.Info().priceValue);
}

bool ShopGiftNotificationState::IsAvailable(const PackageObject& package) const {
  return package.IsNextOpeningFree();
}

bool ShopAdsNotificationState::IsAvailable(const PackageObject& package) const {
  return package.Info().isSpecial && WallClock::Now() >= package.SpecialRestEnd();
}

ShopFreeRewardTicketNotificationState::ShopFreeRewardTicketNotificationState(
    const ShopFreeRewardTicketNotificationInfo& info, const SharedNotificationInfo& sharedInfo)
    : NotificationState(info, sharedInfo), giveCurrencyTypes(info.giveCurrencyTypes) {
  Watch(CurrencyManager::OnCurrencyPrefsValueChanged);
}

bool ShopFreeRewardTicketNotificationState::IsAvailable(int slot, const DailyRewardInfo& offer) const {
  // A price of 0 or a missing currency makes the offer free, which spares it the balance check
  // below.
  const bool isFree = offer.price <= 0 || offer.priceCurrencyType == CurrencyType::None;
  return !DailyRewardView::LastLockState(slot) &&
         std::ranges::count(giveCurrencyTypes, offer.giveCurrencyType) > 0 &&
         (isFree || CurrencyManager::HasCurrencyValue({offer.priceCurrencyType, offer.price}));
}

bool ShopFreeRewardTicketNotificationState::IsAnyAvailable() const {
  const std::vector<DailyRewardInfoList> slots =
      AbTestController::DailyRewardTicketInfo().giveFreeRewardInfos;
  // From that time on the last draw is out of date, so its indexes are not read. New offers are
  // due, and having any slot at all is enough.
  if (const DateTime due = DailyRewardPanel::NextDrawTime(); WallClock::Now() >= due) return !slots.empty();

  const std::vector<int> drawn = DailyRewardPanel::GetOffersIndexes(/*isNewIndexes=*/false);
  for (int slot = 0; slot < std::ssize(drawn); slot++) {
    // Each slot has its own list, and the drawn number picks from it: with {2, 0} drawn, slot 0
    // offers its entry 2 and slot 1 its entry 0. An index beyond either list makes `at` throw.
    if (IsAvailable(slot, slots.at(slot).dailyRewardInfos.at(drawn[slot]))) return true;
  }
  return false;
}

NotificationState::Elements ShopFreeRewardTicketNotificationState::FindElements() {
  // Set before the early return, so that the deadline also holds while there is no shop window.
  WatchClock(DailyRewardPanel::NextDrawTime());
  const ShopMenuWindow* window = Tab<ShopMenuController>().ShopMenuWindow();
  DailyRewardPanel* panel = window ? window->DailyRewardPanel() : nullptr;
  if (!panel) return {};

  Watch(panel->OnViewsRefreshed);
  Elements views;
  for (const Ref<DailyRewardView>& view : panel->DailyRewardViews()) {
    Watch(view->OnRewardCollected);
    const DailyRewardButtonInfo& offer = view->RewardButton().DailyRewardButtonInfo();
    if (IsAvailable(offer.buttonIndex, offer.dailyRewardInfo)) views.emplace_back(view->Object());
  }
  return views;
}

}  // namespace game
