#pragma once

#include "menu/data/PackageType.h"
#include "shell/windows/BaseWindow.h"

namespace engine {
class ScrollView;
}

namespace game {

class BuyCurrencyIAPPanel;
class CustomButton;
class DailyRewardPanel;
class PackageObject;
class PackageUiPanel;
class StarterPackUiPanel;
struct BuyCurrencyViaIapSetting;

struct ShopMenuWindowInfo : BaseWindowInfo {
  std::vector<std::shared_ptr<PackageObject>> packageObjectInfos;
};

/// The list of the Shop tab: the starter pack while it is offered, the packages, the daily reward and the
/// currency packs. It passes on what the package panels report, and keeps the ticket counter on screen.
class ShopMenuWindow : public BaseWindow {
 public:
  /// With the count, and whether one of the limited advert openings is to pay.
  Event<PackageType, int, bool> OnBuyPackageClicked;
  Event<PackageUiPanel&> OnAdsPackageStateUnlocked;
  Event<PackageUiPanel&> OnAdsPackageStateLocked;
  Event<PackageUiPanel&> OnFreePackageStateUnlocked;
  /// With the seconds until that package is free.
  Event<int> OnUnfreePackageClosed;

  void Show(WindowInfoPtr screenInfo = nullptr) override;
  void Hide(Callback<> onComplete = {}, bool isNeedDestroy = true) override;

  const std::vector<Ref<PackageUiPanel>>& Panels() const { return panels; }
  // These three give null for what the shop does not show.
  PackageUiPanel* FindPanel(PackageType type) const;
  CustomButton* GetBuyButtonTransform(PackageType type) const;
  game::DailyRewardPanel* DailyRewardPanel() const { return dailyRewardPanel.Get(); }

  /// Starts the rest of the first special package, if there is one.
  void TryResetSpecialButtonTimer();
  void SetScrollBlocked(bool isBlocked);

 protected:
  void Validate(Validator& validator) const override;

 private:
  void AddStarterPack();
  void AddPackage(const std::shared_ptr<PackageObject>& package, float showDelay);
  void AddDailyReward();
  void AddCurrencyPacks(const BuyCurrencyIAPPanel& prefab,
                        const std::vector<BuyCurrencyViaIapSetting>& packs);

  Ref<PackageUiPanel> packageUiPanelPrefab;
  Ref<StarterPackUiPanel> buyStarterPackPanelPrefab;
  Ref<game::DailyRewardPanel> dailyRewardPanelPrefab;
  Ref<BuyCurrencyIAPPanel> buyRewardTicketsButtonsPanelPrefab;
  Ref<BuyCurrencyIAPPanel> buyGoldPanelPrefab;
  Ref<BuyCurrencyIAPPanel> buyMoneyPanelPrefab;
  Ref<ScrollView> scrollView;
  /// The parent of every panel.
  Ref<SceneObject> packageLayoutGroup;
  float delayBetweenShowPackages = 0.3f;  // seconds

  std::vector<Ref<PackageUiPanel>> panels;
  Ref<game::DailyRewardPanel> dailyRewardPanel;

  STEELHOLD_FIELDS(ShopMenuWindow, BaseWindow, packageUiPanelPrefab, buyStarterPackPanelPrefab,
                   dailyRewardPanelPrefab, buyRewardTicketsButtonsPanelPrefab, buyGoldPanelPrefab,
                   buyMoneyPanelPrefab, scrollView, packageLayoutGroup, delayBetweenShowPackages)
};

}  // namespace game
