#pragma once

#include "foundation/animation/AnimationInfo.h"
#include "menu/packages/PackageRewards.h"
#include "shell/currency/RewardTicketUser.h"
#include "shell/windows/BaseWindow.h"

namespace engine {
class GridLayout;
class Image;
class Label;
class RectTransform;
class Sprite;
class UiParticles;
}  // namespace engine

namespace game {

class BoostPackageButton;
class BoostRoulette;
class CustomButton;
class OpenPackageView;
class PackageRewardUiItem;
struct RewardNameSettings;

struct OpenPackageWindowInfo : BaseWindowInfo {
  PackageType packageType = PackageType::None;
  std::vector<PackageReward> rewards;
  Ref<OpenPackageView> openPackageView;
  /// Shows that model.
  Ref<Sprite> packagePicture;
  std::vector<PackageRewardType> availableRewardTypesForBoost;
};

/// Where the rewards lie when all of them are shown, and the pace at which they come.
struct ShowRewardsLayout {
  /// One for each reward.
  std::vector<Ref<SceneObject>> places;
  /// Without places, a grid for any number of them. It shrinks to stay inside its parent.
  Ref<GridLayout> parent;
  float rewardItemEndScale = 1;
  // Seconds.
  float delayBetweenShowItem = 0.12f;
  float delayToShowClaimButton = 0.9f;
  float delayToShowBoostButton = 0.6f;
  Ref<SceneObject> youGotPosition;

  STEELHOLD_RECORD(ShowRewardsLayout, places, parent, rewardItemEndScale, delayBetweenShowItem,
                   delayToShowClaimButton, delayToShowBoostButton, youGotPosition)
};

struct RewardNamePanel {
  void Show(std::string name, const RewardNameSettings& settings) const;

  Ref<BaseAnimation> showHideAnimation;
  Ref<RectTransform> backgroundRect;
  Ref<Label> text;

  STEELHOLD_RECORD(RewardNamePanel, showHideAnimation, backgroundRect, text)
};

STEELHOLD_ENUM(OpenPackageWindowState, None, TapToStart, Opening, ShowResult, WaitingForPackageOpening);

/// The ceremony for rewards that have been granted already: a tap bursts the package, further taps bring the
/// rewards out one by one, and then all lie side by side. One of them may be boosted, the first time for
/// free and later for an advert. With no reward of a kind that can be boosted, that is not offered.
class OpenPackageWindow : public BaseWindow, public IRewardOfferSender {
 public:
  /// As the player's closing starts to hide it.
  static inline GlobalEvent<> OnClosed;
  /// With the multiplier. The listener pays the extra.
  Event<PackageRewardUiItem&, int> OnBoostGained;

  void Show(WindowInfoPtr screenInfo = nullptr) override;
  void Hide(Callback<> onComplete = {}, bool isNeedDestroy = true) override;

  bool IsNeedSendRewardOffer() const override;
  bool IsNeedShowTicketsValueBar() const override { return IsNeedSendRewardOffer(); }
  std::string RewardOfferName() const override { return "ad_rewarded_package_boost"; }
  void FailToSendRewardOffer() override {}

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  using Items = std::vector<Ref<PackageRewardUiItem>>;

  /// Seconds.
  static constexpr float DELAY_FOR_DISABLE_TOUCH_ON_CHARACTER_OPENING = 1.5f;

  void CreateItems(const OpenPackageWindowInfo& info);
  void OnTap();
  void BurstPackage();
  void StartRevealing();
  void TryShowRewardItem();
  void Reveal(PackageRewardUiItem& item);
  void FinishReveal();
  void PlayPuff(const SceneObject& place);

  void ShowAllRewards();
  const ShowRewardsLayout& ResultLayout() const;
  void LayOutRewards();
  void FitGrid(GridLayout& grid);
  void ScheduleButtons();
  void FinishResult();
  void ShowBoostButton();
  void CloseByPlayer();

  void AskForBoost();
  void StartBoost();
  void GainBoost(PackageRewardUiItem& item);
  void CelebrateBoost(PackageRewardUiItem& item);

  OrderedMap<PackageRewardType, Ref<PackageRewardUiItem>> rewardUiItemsPrefabs;
  Ref<CustomButton> claimButton;
  /// Covers the screen once the result has been tapped.
  Ref<CustomButton> universalCloseButton;
  Ref<CustomButton> skipButton;
  Ref<BaseAnimation> showYouGotAnimation;
  Ref<BaseAnimation> openCardGlow;
  Ref<BaseAnimation> openAllCardsGlow;
  Ref<BaseAnimation> tapToOpenTutorial;
  Ref<BaseAnimation> tapToContinueTutorial;

  Ref<Image> packageImage;
  Ref<SceneObject> packOpenTargetTransform;
  AnimationInfo moveDownPackAnimationInfo;
  Ref<SceneObject> hidePackageTransform;
  AnimationInfo hidePackAnimationInfo;
  /// Optional.
  Ref<UiParticles> packGlowParticle;

  Ref<SceneObject> rewardItemShowStartTransform;
  Ref<SceneObject> rewardItemShowEndTransform;
  AnimationInfo moveUpRewardItemAnimationInfo;
  float showItemTargetScale = 1.5f;
  RewardNamePanel rewardNamePanel;
  /// Optional.
  Ref<UiParticles> showRewardParticlePrefab;
  /// The last one takes any number of rewards.
  std::vector<ShowRewardsLayout> showRewardsLayouts;

  Ref<BoostPackageButton> boostButton;
  Ref<BoostRoulette> boostRoulette;
  // Seconds.
  float delayToBoostItem = 1;
  float delayToShowClaimButtonAfterBoost = 1;

  OpenPackageWindowState openPackageWindowState = OpenPackageWindowState::None;
  Ref<OpenPackageView> openPackageView;
  Items packageRewardUiItems;
  Items packageRewardItemsForBoost;
  std::size_t currentRewardIndex = 0;
  bool isShowingItem = false;
  Tween movePackDownTween;
  Tween moveRewardItemUpTween;
  /// The delayed shows of the rewards in their final layout, and those of the two buttons.
  Tween pendingItems;
  Tween pendingButtons;

  /// Until it is used.
  bool isBoostAvailable = false;
  bool isShowingBoostAnimations = false;
  int boostMultiplayer = 0;

  STEELHOLD_FIELDS(OpenPackageWindow, BaseWindow, rewardUiItemsPrefabs, claimButton, universalCloseButton,
                   skipButton, showYouGotAnimation, openCardGlow, openAllCardsGlow, tapToOpenTutorial,
                   tapToContinueTutorial, packageImage, packOpenTargetTransform, moveDownPackAnimationInfo,
                   hidePackageTransform, hidePackAnimationInfo, packGlowParticle,
                   rewardItemShowStartTransform, rewardItemShowEndTransform, moveUpRewardItemAnimationInfo,
                   showItemTargetScale, rewardNamePanel, showRewardParticlePrefab, showRewardsLayouts,
                   boostButton, boostRoulette, delayToBoostItem, delayToShowClaimButtonAfterBoost)
};

}  // namespace game
