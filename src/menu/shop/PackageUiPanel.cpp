/*
 * Shows one package in the shop: its look, its contents and the buttons that open it. The panel
 * opens nothing itself; a click raises OnBuyClicked, and the package reports back through
 * OnOpened, which leads to Refresh. Refresh decides anew from the package and the balance which
 * buttons exist, which are locked and which countdowns run. Three timers work side by side: for
 * the free opening, for the limited advert openings and for the rest of a special package.
 * CreatePackage must come before the other calls, as nearly everything here reads the connected
 * package.
 */
#include "menu/shop/PackageUiPanel.h"

#include "engine/ui/Ui.h"
#include "foundation/animation/BaseAnimation.h"
#include "foundation/core/Extensions.h"
#include "foundation/text/TimeConvertExtensions.h"
#include "menu/packages/PackageObject.h"
#include "menu/shop/ContainsPanel.h"
#include "menu/widgets/BuyPackageButton.h"
#include "shell/config/AbTestController.h"
#include "shell/currency/CurrencyManager.h"
#include "shell/data/CommonObjectsData.h"
#include "shell/save/SaveManager.h"

namespace game {
namespace {

// A price of 30 and a count of 10 give 300 in the same currency.
CurrencyValue PriceOf(const PackageObject& package, int count) {
  const CurrencyValue& price = package.Info().priceValue;
  return {price.currencyType, price.currencyValue * count};
}

}  // namespace

STEELHOLD_REGISTER(PackageUiPanel)

void PackageLabel::Show(const PackLabelInfo& info, const CommonShopPackageData& look) const {
  // The label needs both texts, and with one of them missing it stays hidden.
  parent->SetActive(!info.multiplayerText.empty() && !info.contentText.empty());
  image->SetSprite(look.labelSprite);
  multiplayerText->SetText(info.multiplayerText);
  contentText->SetText(info.contentText);
}

void PackageUiPanel::Validate(Validator& validator) const {
  validator.Require(defaultBuyButtonPrefab && buyNPackageButtonPrefab && limitedAdsBuyPackageButtonPrefab,
                    "it needs a template for every kind of button");
  validator.Require(containsPanelPrefab && guaranteedRewardContainsPanel, "it needs both lists of contents");
}

void PackageUiPanel::CreatePackage(std::shared_ptr<PackageObject> package) {
  connectedPackageObject = std::move(package);
  Object().SetName(connectedPackageObject->Key());
  Dress();
  // The main button has to exist before Refresh, which sets its free state and its lock.
  InitializePackageBuyButton();
  const bool hasGuarantee = connectedPackageObject->Info().hasGuaranteedReward;
  // The guaranteed variant also shows the openings left, which means something only for a package
  // that has a guarantee.
  containsPanel =
      Instantiate(hasGuarantee ? *guaranteedRewardContainsPanel : *containsPanelPrefab, *containsPanelParent);
  InitializeContentPanel();
  Refresh();

  connectedPackageObject->OnOpened.Subscribe(this, &PackageUiPanel::Refresh);
  CurrencyManager::OnCurrencyPrefsValueChanged.Subscribe(this, &PackageUiPanel::UpgradeCurrencyButton);
}

void PackageUiPanel::Dress() {
  const CommonShopPackageData& look = CommonObjectsData::GetPackageData(ConnectedPackageType());
  panelImage->SetSprite(look.shopBackgroundSprite);
  panelImage->SetTint(look.color);
  packageImage->SetSprite(look.iconSprite);
  titleBackgroundImage->SetSprite(look.titleBackgroundSprite);
  glowImage->SetSprite(look.glowSprite);
  packageNameText->SetText(look.PackageName());
  label.Show(connectedPackageObject->Info().packLabelInfo, look);
  vfxSparks->SetActive(ConnectedPackageType() == PackageType::Gold);
}

void PackageUiPanel::Show() { showHideAnimation->Show(); }

void PackageUiPanel::InitializeContentPanel() { containsPanel->Initialize(connectedPackageObject); }

PackageType PackageUiPanel::ConnectedPackageType() const { return connectedPackageObject->PackageType(); }

void PackageUiPanel::WhenDestroyed() {
  // A panel may be destroyed before it was given a package. The seconds left go out with the event
  // because the timer ends with the panel.
  if (connectedPackageObject && connectedPackageObject->Info().isFreeAfterTime) {
    OnUnfreePackageClosed.Raise(freePackageTimer.SecondsLeft());
  }
}

// ---- The buttons

void PackageUiPanel::InitializePackageBuyButton() {
  // A package type may have its own button, such as one for adverts, and the rest use the default.
  // The code below therefore asks what kind of button it got before it sets a price or a timer.
  buyButton = Instantiate(*overridenBuyButtonPrefabs.ValueOr(ConnectedPackageType(), defaultBuyButtonPrefab),
                          *buttonParent);
  buyButton->Object().SetName("Buy");
  SellOnClick(*buyButton, 1, /*isByLimitedAds=*/false);
  if (auto* priced = buyButton.As<CurrencyBuyButton>())
    priced->SetCurrency(PriceOf(*connectedPackageObject, 1));
  if (!IsSpecial()) return;
  // A rest that began before this panel was built goes on from its stored end instead of starting
  // over.
  if (WallClock::Now() >= connectedPackageObject->SpecialRestEnd()) {
    UnlockAdsSpecialButton();
  } else {
    LockAdsSpecialButton();
  }
}

// The package type is read at the click, while the count and the kind of opening are fixed for
// each button.
void PackageUiPanel::SellOnClick(CustomButton& button, int count, bool isByLimitedAds) {
  button.OnClick.Subscribe(this,
                           [=, this] { OnBuyClicked.Raise(ConnectedPackageType(), count, isByLimitedAds); });
}

// Runs when the package is set, after each opening and when the wait for a free opening is over.
// It can be repeated safely in any state, because each step either updates what is there or
// removes it.
void PackageUiPanel::Refresh() {
  TryInitializeFreeOpening();
  UpgradeCurrencyButton();
  TryUpdateOrCreateLimitedAdsButton();
}

void PackageUiPanel::TryInitializeFreeOpening() {
  const bool isFree = connectedPackageObject->IsNextOpeningFree();
  buyButton->SetFree(isFree);
  // A package can have a free opening without becoming free by time, and then there is no
  // countdown to show.
  if (!connectedPackageObject->Info().isFreeAfterTime) return;

  if (isFree) {
    // Nothing is left to wait for. The opening that uses up the free one leads back here and
    // starts the countdown again.
    freePackageTimer.Stop();
    BaseAnimationExtensions::Hide(freePackageInAnimations);
    OnFreePackageUnlocked.Raise(*this);
    return;
  }
  BaseAnimationExtensions::Show(freePackageInAnimations);
  // At its end Refresh asks the package again, and the free branch above takes over.
  freePackageTimer.Start(connectedPackageObject->NextFreeOpeningTime(), {this, &PackageUiPanel::Refresh},
                         {this, [this](int seconds) { freePackageInText->SetText(ClockText(seconds)); }});
}

void PackageUiPanel::UpgradeCurrencyButton() {
  // An advert button has no price, so the balance does not concern it, and no bulk button is
  // offered beside it.
  if (!buyButton.As<CurrencyBuyButton>()) return;
  const PackageObject& package = *connectedPackageObject;
  const bool isFree = package.IsNextOpeningFree();
  buyButton->LockUnless(isFree || CurrencyManager::HasCurrencyValue(PriceOf(package, 1)));

  // While the next opening is free, a click would open the whole count for nothing.
  if (!isFree && CurrencyManager::HasCurrencyValue(PriceOf(package, BULK_COUNT))) {
    TryCreateBuyNPackageButton();
  } else {
    // The member is emptied before the button is discarded, so the next call sees no button and
    // can build a new one.
    Extensions::Discard(std::exchange(buyNPackagesButton, {}));
  }
}

void PackageUiPanel::TryCreateBuyNPackageButton() {
  // This is reached at every change of the balance, and a button that is already there stays as it
  // is.
  if (buyNPackagesButton || !AbTestController::IsBuyX10PackageAvailable()) return;
  buyNPackagesButton = Instantiate(*buyNPackageButtonPrefab, *buttonParent);
  buyNPackagesButton->Object().SetName("BuyTen");
  buyNPackagesButton->SetCurrency(PriceOf(*connectedPackageObject, BULK_COUNT));
  buyNPackagesButton->SetCount(BULK_COUNT);
  SellOnClick(*buyNPackagesButton, BULK_COUNT, /*isByLimitedAds=*/false);
}

void PackageUiPanel::TryUpdateOrCreateLimitedAdsButton() {
  PackageObject& package = *connectedPackageObject;
  const bool isOffered = package.Info().isLimitedAdsAvailable && !package.IsNextOpeningFree();
  limitedRefreshesPanel->SetActive(isOffered);
  if (!isOffered) {
    // Beside a free opening the button would spend an advert opening on what costs nothing.
    limitedByAdsTimer.Stop();
    return Extensions::Discard(std::exchange(limitedAdsBuyPackageButton, {}));
  }

  const int openingsLeft = package.LimitedAdsOpensCount();
  const auto showTime = [this](int seconds) {
    limitedAdsBuyTimerText->SetText(WallClockTimer::RefreshesInText(seconds));
  };
  // Started before the check for openings left, so that with none left the countdown still runs
  // and brings the button back when it ends.
  limitedByAdsTimer.Start(package.DateTimeForUpdateLimitedAdsCount(),
                          {this, &PackageUiPanel::TryUpdateOrCreateLimitedAdsButton}, {this, showTime});
  if (openingsLeft <= 0) return Extensions::Discard(std::exchange(limitedAdsBuyPackageButton, {}));

  // An existing button is kept and only its count changes, so the click is subscribed once.
  if (!limitedAdsBuyPackageButton) {
    limitedAdsBuyPackageButton = Instantiate(*limitedAdsBuyPackageButtonPrefab, *buttonParent);
    limitedAdsBuyPackageButton->Object().SetName("Watch");
    // Puts the advert button in front of the ones that cost currency.
    limitedAdsBuyPackageButton->Object().SetAsFirstSibling();
    SellOnClick(*limitedAdsBuyPackageButton, 1, /*isByLimitedAds=*/true);
  }
  limitedAdsBuyPackageButton->SetCount(openingsLeft);
  RewardTicketUser::Instance().TryTrackRewardOffer(*this);
}

// ---- The rest of a special package

bool PackageUiPanel::IsSpecial() const {
  // Both conditions are needed: the lock and unlock methods use the advert button without a check
  // and rely on this one.
  return connectedPackageObject->Info().isSpecial && buyButton.As<AdsButton>() != nullptr;
}

void PackageUiPanel::ResetButtonTimer() {
  if (!IsSpecial()) return;
  // The start is stored before the lock, because LockAdsSpecialButton asks the package when the
  // rest ends.
  SaveManager::SetSpecialPackDateTimerStart(WallClock::Now());
  LockAdsSpecialButton();
}

void PackageUiPanel::LockAdsSpecialButton() {
  AdsButton* button = buyButton.As<AdsButton>();
  isLocked = true;
  button->Lock();
  button->EnableLockedText(true);
  specialPackTimer.Start(
      connectedPackageObject->SpecialRestEnd(), {this, &PackageUiPanel::UnlockAdsSpecialButton},
      {button, [button](int seconds) { button->SetSecondTimerText(TimeSpan::FromSeconds(seconds)); }});
  OnAdsSpecialButtonLocked.Raise(*this);
}

void PackageUiPanel::UnlockAdsSpecialButton() {
  RewardTicketUser::Instance().TryTrackRewardOffer(*this);
  isLocked = false;
  buyButton->Unlock();
  buyButton.As<AdsButton>()->EnableLockedText(false);
  OnAdsSpecialButtonUnlocked.Raise(*this);
}

// True while an advert can be watched here: the limited button exists, or the main button is an
// advert button that is not resting.
bool PackageUiPanel::IsNeedSendRewardOffer() const {
  return limitedAdsBuyPackageButton || (buyButton.As<AdsButton>() != nullptr && !isLocked);
}

// Regular and Gold have names of their own, and the remaining types share one.
std::string PackageUiPanel::RewardOfferName() const {
  if (ConnectedPackageType() == PackageType::Regular) return std::string(PackagePlacements::REGULAR);
  return std::string(ConnectedPackageType() == PackageType::Gold ? PackagePlacements::GOLD
                                                                 : PackagePlacements::OTHER);
}

}  // namespace game
