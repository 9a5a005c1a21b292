/*
 * Turns a click on a shop package into an opening that is free, or paid for by an advert or in
 * currency. The window passes up the package type, the count and the limited-advert flag. The
 * click handler checks them, takes the payment and ends in `OpenPackage`, which draws the rewards,
 * puts the package on the stage and shows the opening window. The package objects are built once
 * and shared with the window and with callers that open by index. `Enter` and `Exit` bound the
 * life of `shopMenuWindow`, so code that can run outside the tab checks it for null.
 */
#include "menu/shop/ShopMenuController.h"

#include "menu/packages/OpenPackageWindow.h"
#include "menu/packages/PackageObject.h"
#include "menu/packages/PackageRewardUiItem.h"
#include "menu/packages/PackageStage.h"
#include "menu/shop/PackageUiPanel.h"
#include "menu/shop/ShopMenuWindow.h"
#include "shell/analytics/AnalyticKeys.h"
#include "shell/config/AbTestController.h"
#include "shell/currency/CurrencyManager.h"
#include "shell/windows/WindowManager.h"

namespace game {
namespace {

bool IsPricedInAdverts(const PackageObject& package) {
  return package.Info().priceValue.currencyType == CurrencyType::Ads;
}

// The price is tested first, so a Gold package priced in adverts counts as `OTHER`. `GOLD` and
// `REGULAR` are left for packages priced in currency that are opened through a limited advert.
std::string_view PlacementOf(const PackageObject& package) {
  if (IsPricedInAdverts(package)) return PackagePlacements::OTHER;
  return package.PackageType() == PackageType::Gold ? PackagePlacements::GOLD : PackagePlacements::REGULAR;
}

}  // namespace

STEELHOLD_REGISTER(ShopMenuController)

void ShopMenuController::Validate(Validator& validator) const {
  MenuPartController::Validate(validator);
  validator.Require(packageStage, "it needs a packageStage");
}

void ShopMenuController::Initialize() {
  // The event belongs to the class, not to one window, so this single subscription also covers
  // openings made while the tab is not entered.
  OpenPackageWindow::OnClosed.Subscribe(this, &ShopMenuController::OnPackageWindow_OnClosed);
}

void ShopMenuController::Enter() {
  MenuPartController::Enter();
  auto info = std::make_shared<ShopMenuWindowInfo>();
  info->packageObjectInfos = ShopPackageObjects();
  shopMenuWindow =
      dynamic_cast<game::ShopMenuWindow*>(WindowManager::Instance().ShowWindow(WindowType::ShopMenu, info));
  if (!shopMenuWindow) return;
  shopMenuWindow->OnBuyPackageClicked.Subscribe(this,
                                                &ShopMenuController::ShopMenuWindow_OnBuyPackageClicked);
}

void ShopMenuController::Exit() {
  MenuPartController::Exit();
  if (shopMenuWindow) shopMenuWindow->OnBuyPackageClicked.Unsubscribe(this);
  // An advert can finish after the tab is left. With the pointer cleared, its callback still opens
  // the package but skips the window.
  shopMenuWindow = nullptr;
  WindowManager::Instance().Hide(WindowType::ShopMenu);
}

const ShopMenuController::Packages& ShopMenuController::ShopPackageObjects() {
  // The optional tells "not read yet" from "read, but empty", so a configuration without packages
  // is not read again at each call.
  if (!shopPackageObjects) {
    shopPackageObjects.emplace();
    for (auto& [type, info] : AbTestController::ShopPackagesInfos()) {
      shopPackageObjects->push_back(std::make_shared<PackageObject>(type, std::move(info)));
    }
  }
  return *shopPackageObjects;
}

CustomButton* ShopMenuController::GetPackageBuyButtonTransform(PackageType type) const {
  return shopMenuWindow ? shopMenuWindow->GetBuyButtonTransform(type) : nullptr;
}

void ShopMenuController::ShopMenuWindow_OnBuyPackageClicked(PackageType type, int count,
                                                            bool isByLimitedAds) {
  const Packages& packages = ShopPackageObjects();
  const auto found = std::ranges::find(packages, type, &PackageObject::PackageType);
  // The whole count is checked before any payment, so a click refused here costs nothing.
  if (found == packages.end() || !(*found)->CanOpen(count)) return;
  const std::shared_ptr<PackageObject>& package = *found;

  // A click that was meant for an advert still opens a free package for nothing, and spends no advert.
  if (package->IsNextOpeningFree()) return OpenPackage(package, count, /*isByLimitedAds=*/false);
  if (isByLimitedAds || IsPricedInAdverts(*package)) return OpenForAdvert(package, count, isByLimitedAds);

  CurrencyValue price = package->Info().priceValue;
  // `price` is a copy, so the package keeps its own price for one opening. At a price of 50 and a
  // count of 10, 500 is checked and then removed.
  price.currencyValue *= count;
  if (!CurrencyManager::HasCurrencyValue(price)) return;
  CurrencyManager::RemoveCurrency(price, AddingType::PrefsAndUi, AnalyticPlacesKeys::BUY_PACKAGE);
  OpenPackage(package, count, /*isByLimitedAds=*/false);
}

void ShopMenuController::OpenForAdvert(const std::shared_ptr<PackageObject>& package, int count,
                                       bool isByLimitedAds) {
  // The lambda copies the shared pointer, not the reference, so the package stays alive until the
  // advert is over.
  const auto open = [=, this] {
    // The rest starts only once the advert has been earned. A package priced in currency and
    // opened by a limited advert leaves the timer alone.
    if (IsPricedInAdverts(*package) && shopMenuWindow) shopMenuWindow->TryResetSpecialButtonTimer();
    OpenPackage(package, count, isByLimitedAds);
  };
  RewardTicketUser::Instance().Earn(PlacementOf(*package), {this, open});
}

void ShopMenuController::OpenPackage(int index, bool isByLimitedAds) {
  // The index follows the order of the configuration. `at` throws for one that is out of range.
  OpenPackage(ShopPackageObjects().at(index), 1, isByLimitedAds);
}

void ShopMenuController::OpenPackage(const std::shared_ptr<PackageObject>& package, int count,
                                     bool isByLimitedAds) {
  PackageRewards rewards;
  // One `PackageRewards` gathers all the draws, so ten openings end in one window with one list.
  for (int i = 0; i < count; i++) rewards.Open(*package, isByLimitedAds);

  auto info = std::make_shared<OpenPackageWindowInfo>();
  info->packageType = package->PackageType();
  info->rewards = rewards.InShowingOrder();
  info->openPackageView = packageStage->Present(package->PackageType());
  info->packagePicture = packageStage->Picture();
  info->availableRewardTypesForBoost = availableRewardTypesForBoost;
  // The window shows the picture until it has finished hiding.
  info->onHided.Subscribe(this, [this] { packageStage->LetGoOfPicture(); });
  BaseWindow* shown = WindowManager::Instance().ShowWindow(WindowType::OpenPackage, info);
  // The cast gives null when no such window came up. Then only the boost subscription is skipped,
  // and the panel refresh and both events still follow.
  if (auto* window = dynamic_cast<OpenPackageWindow*>(shown)) {
    window->OnBoostGained.Subscribe(this, &ShopMenuController::OpenPackageWindow_OnBoostGained);
  }

  RefreshContainsPanel(package->PackageType());
  OnPackageOpened.Raise(package->PackageType());
  OnPackageWindowShowed.Raise(true);
}

void ShopMenuController::RefreshContainsPanel(PackageType type) {
  PackageUiPanel* panel = shopMenuWindow ? shopMenuWindow->FindPanel(type) : nullptr;
  // The package may have been opened outside the tab or be hidden from the shop, and then there is
  // no list to bring up to date.
  if (!panel) return;
  // By then the opening window covers the panel.
  After(DELAY_FOR_UPDATE_CONTAINS_PANEL_INFO_AFTER_OPENING, panel, &PackageUiPanel::InitializeContentPanel)
      .OnRealTime();
}

void ShopMenuController::OpenPackageWindow_OnBoostGained(PackageRewardUiItem& item, int multiplier) {
  item.Reward().PayBoost(multiplier);
}

void ShopMenuController::OnPackageWindow_OnClosed() {
  OnPackageWindowShowed.Raise(false);
  // Only the filming ends here. The picture is let go separately, through the `onHided`
  // subscription made in `OpenPackage`.
  packageStage->StopFilming();
}

}  // namespace game
