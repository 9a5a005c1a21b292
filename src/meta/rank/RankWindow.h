#pragma once

#include "foundation/animation/AnimationInfo.h"
#include "shell/currency/FlyValueInUiController.h"
#include "shell/currency/RewardTicketUser.h"
#include "shell/windows/BaseWindow.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

namespace game {

class CustomButton;
class RankView;
class RankWindowRewardScreen;

struct RankWindowInfo : BaseWindowInfo {
  /// They have been added to the rank already.
  int rankPointsEarned = 0;
};

/// Closes every level: it flies the points that were earned into the rank's bar, offers more for an advert,
/// and after a promotion shows what that unlocks. With no points earned it closes by itself.
class RankWindow : public BaseWindow, public IRewardOfferSender {
 public:
  static constexpr float DELAY_TO_HIDE_IF_NONE_RANK_POINTS_EARNED = 1.5f;

  void Show(WindowInfoPtr screenInfo = nullptr) override;
  void Hide(Callback<> onComplete = {}, bool isNeedDestroy = true) override;

  bool IsNeedSendRewardOffer() const override;
  bool IsNeedShowTicketsValueBar() const override { return IsNeedSendRewardOffer(); }
  std::string RewardOfferName() const override { return "ad_rewarded_rank_points"; }
  void FailToSendRewardOffer() override {}

 protected:
  void Validate(Validator& validator) const override;

 private:
  static int CalculateRewardRankPoints();
  void Prepare(RankWindowInfo& info);
  void FlyEarnedStars();
  void LandStar(BaseAnimation& star);
  void Promote();
  void ShowButtons();
  void LockButtons();
  void GrantRewardedPoints();
  bool WasRankRaised() const;
  void MoveOn();
  void ShowRewardScreen();
  void FadeMainGroup(float alpha);

  void AdsRankPointsButton_OnClick();
  void CloseButton_OnClick();

  Ref<RankView> rankView;
  Ref<Label> starsCount;
  /// Optional: takes the count away once its stars have flown.
  Ref<BaseAnimation> starsCountAnimation;
  Ref<BaseAnimation> rankBounceAnimation;
  float delayToShowRewardScreen = 0;  // real seconds
  FlyControlPoints flyFromBarControlPoints;
  FlyControlPoints flyFromButtonControlPoints;
  Ref<FlyValueInUiController> flyValueInUiController;
  Ref<RankWindowRewardScreen> rankWindowRewardScreen;
  Ref<CanvasGroup> mainCanvasGroup;
  AnimationInfo hideMainCanvasGroupAnimation;
  Ref<CustomButton> noThanksButtons;
  Ref<CustomButton> adsRankPointsButton;
  Ref<Label> adsRankPointsText;
  Ref<CustomButton> continueButton;
  /// Optional: made on the badge at a promotion.
  Ref<SceneObject> showRewardParticlePrefab;

  /// The stars that have not taken off yet.
  int rankPointsEarned = 0;
  int rewardedRankPoints = 0;
  // What the bar shows, which follows the stars and so lags behind the stored rank.
  int shownRankLevel = 1;
  int currentRankPoints = 0;
  int levelStartRankLevel = 1;

  STEELHOLD_FIELDS(RankWindow, BaseWindow, rankView, starsCount, starsCountAnimation, rankBounceAnimation,
                   delayToShowRewardScreen, flyFromBarControlPoints, flyFromButtonControlPoints,
                   flyValueInUiController, rankWindowRewardScreen, mainCanvasGroup,
                   hideMainCanvasGroupAnimation, noThanksButtons, adsRankPointsButton, adsRankPointsText,
                   continueButton, showRewardParticlePrefab)
};

}  // namespace game
