#pragma once

#include "menu/data/PackageType.h"
#include "menu/main/MenuPartController.h"

namespace game {

class CustomButton;
class PackageObject;
class PackageRewardUiItem;
class PackageStage;
class ShopMenuWindow;

/// The Shop tab. It takes the payment for packages, opens them, grants what they hold and puts up the
/// opening window, also for a package that is won elsewhere in the menu. A click that cannot be paid for,
/// or whose package has no table to draw from, does nothing.
class ShopMenuController : public MenuPartController {
 public:
  using Packages = std::vector<std::shared_ptr<PackageObject>>;

  /// True when an opening window is shown, false when it is closed.
  static inline GlobalEvent<bool> OnPackageWindowShowed;
  /// Once for each `OpenPackage`, however many were opened, after the window is shown.
  Event<PackageType> OnPackageOpened;

  void Initialize() override;
  void Enter() override;
  void Exit() override;

  /// Asks for no payment.
  void OpenPackage(const std::shared_ptr<PackageObject>& package, int count, bool isByLimitedAds);
  /// Opens one of `ShopPackageObjects`, once.
  void OpenPackage(int index, bool isByLimitedAds);

  /// The configured packages, read at the first call.
  const Packages& ShopPackageObjects();
  /// Null outside the tab.
  game::ShopMenuWindow* ShopMenuWindow() const { return shopMenuWindow.Get(); }
  /// Null unless a panel shows that package.
  CustomButton* GetPackageBuyButtonTransform(PackageType type) const;

 protected:
  void Validate(Validator& validator) const override;

 private:
  static constexpr float DELAY_FOR_UPDATE_CONTAINS_PANEL_INFO_AFTER_OPENING = 0.3f;

  void ShopMenuWindow_OnBuyPackageClicked(PackageType type, int count, bool isByLimitedAds);
  void OpenForAdvert(const std::shared_ptr<PackageObject>& package, int count, bool isByLimitedAds);
  void RefreshContainsPanel(PackageType type);
  void OpenPackageWindow_OnBoostGained(PackageRewardUiItem& item, int multiplier);
  void OnPackageWindow_OnClosed();

  Ref<PackageStage> packageStage;
  std::vector<PackageRewardType> availableRewardTypesForBoost;

  std::optional<Packages> shopPackageObjects;
  Ref<game::ShopMenuWindow> shopMenuWindow;

  STEELHOLD_FIELDS(ShopMenuController, MenuPartController, packageStage, availableRewardTypesForBoost)
};

}  // namespace game
