/*
 * Builds the shop's list from templates when the window is shown and serves as the single contact
 * point for its package panels. `Show` adds the sections one after another under one layout group,
 * then lays them out together. The package panels are also kept in `panels`, which the lookups,
 * the timer reset and the hiding animations go through. Their events are relayed to the window's
 * own, so a listener subscribes once and not to each panel. `Show` forces the ticket bar on and
 * `Hide` releases it, so the two belong together.
 */
#include "menu/shop/ShopMenuWindow.h"

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "menu/packages/PackageObject.h"
#include "menu/shop/BuyCurrencyIAPPanel.h"
#include "menu/shop/DailyRewardPanel.h"
#include "menu/shop/PackageUiPanel.h"
#include "menu/shop/StarterPack.h"
#include "menu/widgets/BuyPackageButton.h"
#include "shell/config/AbTestController.h"

namespace game {
namespace {

// `to` is captured by reference and must outlive the subscription. The callers here pass members
// of the window that is also the owner. Both events must have the same argument types, or the
// template does not match.
template <class... Args>
void Relay(Event<Args...>& from, Owner owner, Event<Args...>& to) {
  from.Subscribe(owner, [&to](Args... args) { to.Raise(args...); });
}

}  // namespace

STEELHOLD_REGISTER(ShopMenuWindow)

void ShopMenuWindow::Validate(Validator& validator) const {
  validator.Require(packageUiPanelPrefab && buyStarterPackPanelPrefab && dailyRewardPanelPrefab &&
                        buyRewardTicketsButtonsPanelPrefab && buyGoldPanelPrefab && buyMoneyPanelPrefab,
                    "it needs a template for every kind of panel");
  validator.Require(scrollView && packageLayoutGroup, "it needs its list");
}

void ShopMenuWindow::Show(WindowInfoPtr screenInfo) {
  BaseWindow::Show(std::move(screenInfo));
  const auto* info = Info<ShopMenuWindowInfo>();
  // Without the shop's info the window opens with an empty list, and the ticket bar is not forced
  // on.
  if (!info) return;

  if (StarterPack::IsOffered()) AddStarterPack();
  float showDelay = 0;
  for (const auto& package : info->packageObjectInfos) {
    if (package->Info().isVisibleInShop) AddPackage(package, showDelay);
    // The delay grows for a hidden package too. With a step of 0.3, three packages of which the
    // second is hidden start at 0 and 0.6 seconds.
    showDelay += delayBetweenShowPackages;
  }
  AddDailyReward();
  AddCurrencyPacks(*buyRewardTicketsButtonsPanelPrefab, AbTestController::BuyRewardTicketsSettings());
  // An empty list of gold packs, or of money packs below, leaves its panel out. The ticket panel
  // above is added without such a test.
  if (const auto packs = AbTestController::BuyGoldViaIapSettings(); !packs.empty()) {
    AddCurrencyPacks(*buyGoldPanelPrefab, packs);
  }
  if (const auto packs = AbTestController::BuyMoneyViaIapSettings(); !packs.empty()) {
    AddCurrencyPacks(*buyMoneyPanelPrefab, packs);
  }
  // This comes after the last panel is added, so that one pass places them all.
  LayoutRule::Rebuild(*packageLayoutGroup);

  RewardTicketUser::Instance().ShowRewardTicketBar();
  RewardTicketUser::Instance().SetNeedForceShowTicketBar(true);
}

void ShopMenuWindow::AddStarterPack() {
  StarterPackUiPanel& offer = Instantiate(*buyStarterPackPanelPrefab, *packageLayoutGroup);
  offer.Initialize();
  offer.TryShow();
  offer.OnClosed.Subscribe(this, [&offer](bool isBought) {
    // The close button raises `OnClosed` with false, and then the offer stays in the list.
    if (isBought) offer.Object().Destroy();
  });
}

void ShopMenuWindow::AddPackage(const std::shared_ptr<PackageObject>& package, float showDelay) {
  PackageUiPanel& panel = Instantiate(*packageUiPanelPrefab, *packageLayoutGroup);
  panel.CreatePackage(package);
  Relay(panel.OnBuyClicked, this, OnBuyPackageClicked);
  Relay(panel.OnAdsSpecialButtonLocked, this, OnAdsPackageStateLocked);
  Relay(panel.OnAdsSpecialButtonUnlocked, this, OnAdsPackageStateUnlocked);
  Relay(panel.OnFreePackageUnlocked, this, OnFreePackageStateUnlocked);
  Relay(panel.OnUnfreePackageClosed, this, OnUnfreePackageClosed);
  // The panel can be found from here on, even while its delayed `Show` is still waiting.
  panels.emplace_back(panel);
  After(showDelay, &panel, &PackageUiPanel::Show).OnRealTime().SetId(this);
}

void ShopMenuWindow::AddDailyReward() {
  // With no free rewards configured no panel is made, and `DailyRewardPanel()` stays null.
  if (AbTestController::DailyRewardTicketInfo().giveFreeRewardInfos.empty()) return;
  dailyRewardPanel = Instantiate(*dailyRewardPanelPrefab, *packageLayoutGroup);
  dailyRewardPanel->Show();
}

void ShopMenuWindow::AddCurrencyPacks(const BuyCurrencyIAPPanel& prefab,
                                      const std::vector<BuyCurrencyViaIapSetting>& packs) {
  BuyCurrencyIAPPanel& panel = Instantiate(prefab, *packageLayoutGroup);
  panel.Initialize(packs);
  panel.Show();
}

void ShopMenuWindow::Hide(Callback<> onComplete, bool isNeedDestroy) {
  // This works on a copy, so the window's own `animations` do not grow by the panels' at each
  // call. The full set has to be handed over before the base class starts hiding.
  Animations leaving = animations;
  for (const Ref<PackageUiPanel>& panel : panels) leaving.push_back(panel->ShowHideAnimation());
  SetHideAnimations(std::move(leaving));
  RewardTicketUser::Instance().SetNeedForceShowTicketBar(false);
  BaseWindow::Hide(std::move(onComplete), isNeedDestroy);
}

PackageUiPanel* ShopMenuWindow::FindPanel(PackageType type) const {
  // The projection compares each panel's package type. If two panels had the same type, the first
  // one added would be found.
  const auto found = std::ranges::find(panels, type, &PackageUiPanel::ConnectedPackageType);
  return found == panels.end() ? nullptr : found->Get();
}

CustomButton* ShopMenuWindow::GetBuyButtonTransform(PackageType type) const {
  const PackageUiPanel* panel = FindPanel(type);
  return panel ? &panel->BuyButton() : nullptr;
}

void ShopMenuWindow::TryResetSpecialButtonTimer() {
  const auto special = std::ranges::find_if(panels, &PackageUiPanel::IsSpecial);
  if (special != panels.end()) (*special)->ResetButtonTimer();
}

// Only the scroll view is switched; the panels are not touched here.
void ShopMenuWindow::SetScrollBlocked(bool isBlocked) { scrollView->SetEnabled(!isBlocked); }

}  // namespace game
