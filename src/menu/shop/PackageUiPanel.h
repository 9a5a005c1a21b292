#pragma once

#include "menu/data/PackageType.h"
#include "menu/shop/WallClockTimer.h"
#include "shell/currency/RewardTicketUser.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class BuyNPackagesButton;
class BuyPackageButton;
class ContainsPanel;
class CustomButton;
class LimitedAdsBuyPackageButton;
class PackageObject;
struct CommonShopPackageData;
struct PackLabelInfo;

/// The placements of the adverts that open a package.
struct PackagePlacements {
  static constexpr std::string_view REGULAR = "ad_rewarded_buy_regular_package";
  static constexpr std::string_view GOLD = "ad_rewarded_buy_gold_package";
  static constexpr std::string_view OTHER = "ad_rewarded_buy_package";
};

/// The boast on a package's corner. It shows only when the package has both texts.
struct PackageLabel {
  void Show(const PackLabelInfo& info, const CommonShopPackageData& look) const;

  Ref<SceneObject> parent;
  Ref<Image> image;
  Ref<Label> multiplayerText;
  Ref<Label> contentText;

  STEELHOLD_RECORD(PackageLabel, parent, image, multiplayerText, contentText)
};

/// One package in the shop window: its look, its contents, and the ways to pay for it. It buys nothing. It
/// reports the click, and keeps its buttons in step with the package, the balance and the clock.
class PackageUiPanel : public Component, public IRewardOfferSender {
 public:
  /// With the count, and whether one of the limited advert openings is to pay.
  Event<PackageType, int, bool> OnBuyClicked;
  Event<PackageUiPanel&> OnAdsSpecialButtonUnlocked;
  Event<PackageUiPanel&> OnAdsSpecialButtonLocked;
  Event<PackageUiPanel&> OnFreePackageUnlocked;
  /// As the panel of a package that turns free by waiting is destroyed, with the seconds it last showed.
  Event<int> OnUnfreePackageClosed;

  /// Once, before anything else.
  void CreatePackage(std::shared_ptr<PackageObject> package);
  void Show();
  /// Lists what the next opening holds.
  void InitializeContentPanel();
  /// Starts the rest of a special package from now.
  void ResetButtonTimer();

  PackageType ConnectedPackageType() const;
  const Ref<BaseAnimation>& ShowHideAnimation() const { return showHideAnimation; }
  BuyPackageButton& BuyButton() const { return *buyButton; }
  bool IsSpecial() const;
  /// Whether a special package is resting.
  bool IsLocked() const { return isLocked; }

  /// True while either of its advert buttons can be pressed.
  bool IsNeedSendRewardOffer() const override;
  bool IsNeedShowTicketsValueBar() const override { return true; }
  std::string RewardOfferName() const override;
  void FailToSendRewardOffer() override {}

 protected:
  void Validate(Validator& validator) const override;
  void WhenDestroyed() override;

 private:
  static constexpr int BULK_COUNT = 10;

  void Dress();
  void InitializePackageBuyButton();
  void SellOnClick(CustomButton& button, int count, bool isByLimitedAds);
  void Refresh();
  void TryInitializeFreeOpening();
  void UpgradeCurrencyButton();
  void TryCreateBuyNPackageButton();
  void TryUpdateOrCreateLimitedAdsButton();

  void LockAdsSpecialButton();
  void UnlockAdsSpecialButton();

  Ref<BaseAnimation> showHideAnimation;
  Ref<Image> panelImage;
  Ref<Image> packageImage;
  Ref<Image> titleBackgroundImage;
  Ref<Image> glowImage;
  Ref<Label> packageNameText;
  PackageLabel label;
  /// Only a Gold package has them.
  Ref<SceneObject> vfxSparks;

  OrderedMap<PackageType, Ref<BuyPackageButton>> overridenBuyButtonPrefabs;
  Ref<BuyPackageButton> defaultBuyButtonPrefab;
  Ref<BuyNPackagesButton> buyNPackageButtonPrefab;
  Ref<LimitedAdsBuyPackageButton> limitedAdsBuyPackageButtonPrefab;
  Ref<SceneObject> buttonParent;
  Ref<SceneObject> limitedRefreshesPanel;
  Ref<Label> limitedAdsBuyTimerText;
  std::vector<Ref<BaseAnimation>> freePackageInAnimations;
  Ref<Label> freePackageInText;

  Ref<ContainsPanel> containsPanelPrefab;
  Ref<ContainsPanel> guaranteedRewardContainsPanel;
  Ref<SceneObject> containsPanelParent;

  std::shared_ptr<PackageObject> connectedPackageObject;
  Ref<BuyPackageButton> buyButton;
  Ref<BuyNPackagesButton> buyNPackagesButton;
  Ref<LimitedAdsBuyPackageButton> limitedAdsBuyPackageButton;
  Ref<ContainsPanel> containsPanel;
  WallClockTimer freePackageTimer;
  WallClockTimer limitedByAdsTimer;
  WallClockTimer specialPackTimer;
  bool isLocked = false;

  STEELHOLD_FIELDS(PackageUiPanel, Component, showHideAnimation, panelImage, packageImage,
                   titleBackgroundImage, glowImage, packageNameText, label, vfxSparks,
                   overridenBuyButtonPrefabs, defaultBuyButtonPrefab, buyNPackageButtonPrefab,
                   limitedAdsBuyPackageButtonPrefab, buttonParent, limitedRefreshesPanel,
                   limitedAdsBuyTimerText, freePackageInAnimations, freePackageInText, containsPanelPrefab,
                   guaranteedRewardContainsPanel, containsPanelParent)
};

}  // namespace game
