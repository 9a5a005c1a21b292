/*
 * Replays the points of a finished level on top of a rank that is already stored. Prepare works
 * out the rank and points from before the level, and each landing star moves that shown state one
 * point forward. When the stars are down the buttons appear; an accepted advert stores more points
 * and sends a second flight through the same LandStar. MoveOn then either closes the window or, if
 * the stored rank has risen since the level began, opens the reward screen, whose button closes
 * the window.
 */
#include "meta/rank/RankWindow.h"

#include "engine/ui/Ui.h"
#include "foundation/animation/BaseAnimation.h"
#include "foundation/audio/SoundManager.h"
#include "foundation/buttons/CustomButton.h"
#include "meta/rank/RankManager.h"
#include "meta/rank/RankView.h"
#include "meta/rank/RankWindowRewardScreen.h"
#include "shell/config/AbTestController.h"
#include "shell/flow/ProgressManager.h"
#include "shell/windows/WindowManager.h"

namespace game {
namespace {

/// A star flies for each, and the player waits for the last.
constexpr int MOST_REWARDED_POINTS = 100;

}  // namespace

STEELHOLD_REGISTER(RankWindow)

void RankWindow::Validate(Validator& validator) const {
  validator.Require(
      rankView && starsCount && rankBounceAnimation && mainCanvasGroup && rankWindowRewardScreen,
      "it needs its view, count, bounce, group and reward screen");
  validator.Require(flyValueInUiController && flyFromBarControlPoints.IsComplete() &&
                        flyFromButtonControlPoints.IsComplete(),
                    "it needs both flights");
  validator.Require(noThanksButtons && adsRankPointsButton && adsRankPointsText && continueButton,
                    "it needs its three buttons and the advert's text");
}

void RankWindow::Show(WindowInfoPtr screenInfo) {
  // First, as a window without animations has shown before its base returns.
  if (auto* info = dynamic_cast<RankWindowInfo*>(screenInfo.get())) Prepare(*info);
  BaseWindow::Show(std::move(screenInfo));
  CurrencyItemsController::Instance().HideCurrencies();
}

void RankWindow::Hide(Callback<> onComplete, bool isNeedDestroy) {
  BaseWindow::Hide(std::move(onComplete), isNeedDestroy);
  for (const auto& button : {noThanksButtons, adsRankPointsButton, continueButton}) button->Hide();
}

void RankWindow::Prepare(RankWindowInfo& info) {
  noThanksButtons->OnClick.Subscribe(this, &RankWindow::MoveOn);
  continueButton->OnClick.Subscribe(this, &RankWindow::MoveOn);
  adsRankPointsButton->OnClick.Subscribe(this, &RankWindow::AdsRankPointsButton_OnClick);
  LockButtons();

  // Worked out once, so that the text, the grant and the number of flying stars agree.
  rewardedRankPoints = CalculateRewardRankPoints();
  adsRankPointsText->SetText(FillPattern("+{0}", {rewardedRankPoints}));

  rankPointsEarned = info.rankPointsEarned;
  RankManager::GetRankInfoByPointsSubtracting(rankPointsEarned, currentRankPoints);
  // With 20 points earned and 5 stored at rank 4, 20 is more than 5, so the level began at rank 3.
  // This steps back one rank at most, as the points on the line above do, so both describe the
  // same rank.
  levelStartRankLevel = RankManager::RankLevel() - (rankPointsEarned > RankManager::RankPoints() ? 1 : 0);
  shownRankLevel = levelStartRankLevel;
  starsCount->SetText(std::to_string(rankPointsEarned));
  rankView->UpdateViewByPointsSubtraction(rankPointsEarned);
  info.onShowed.Subscribe(this, &RankWindow::FlyEarnedStars);
}

// Takes the entry with the highest level that the player has completed, whatever the order of the
// table. With entries for levels 5, 20 and 40 and level 25 completed last, the one for 20 counts.
// The reward is 0 if none fits, and then no advert is offered.
int RankWindow::CalculateRewardRankPoints() {
  int bestLevel = 0;
  int reward = 0;
  for (const auto& [level, points] : AbTestController::AdsRankPointsByLevel()) {
    if (level <= bestLevel || level > ProgressManager::LastCompletedLevel()) continue;
    bestLevel = level;
    reward = points;
  }
  if (reward <= MOST_REWARDED_POINTS) return reward;
  LogWarning("'ads_rank_points_by_level' offers {} points, and {} are given", reward, MOST_REWARDED_POINTS);
  return MOST_REWARDED_POINTS;
}

void RankWindow::FlyEarnedStars() {
  if (rankPointsEarned <= 0) {
    After(DELAY_TO_HIDE_IF_NONE_RANK_POINTS_EARNED, this, &RankWindow::CloseButton_OnClick).OnRealTime();
    return;
  }
  // The count drops as each star leaves and the bar grows as each one lands. The buttons come
  // after the flight, so the two flights do not overlap.
  flyValueInUiController->StartCollectCurrencyAnimation(
      rankPointsEarned, &flyFromBarControlPoints,
      {this, [this] { starsCount->SetText(std::to_string(--rankPointsEarned)); }},
      {this, &RankWindow::LandStar}, {this, &RankWindow::ShowButtons});
}

void RankWindow::LandStar(BaseAnimation& star) {
  // If 49 of 50 are shown, this star makes 50 and promotes. The needed points are therefore read
  // again below, for the new rank.
  if (++currentRankPoints >= RankManager::GetRankInfo(shownRankLevel).pointsNeeded) Promote();
  const int rankPointsNeeded = RankManager::GetRankInfo(shownRankLevel).pointsNeeded;
  rankView->SetText(currentRankPoints, rankPointsNeeded);
  rankView->FillByAnimation(currentRankPoints, rankPointsNeeded);
  SoundManager::Instance().Play("rewards/coin");
  star.Object().Destroy();
}

void RankWindow::Promote() {
  // Stars land one point at a time, so a rank is filled exactly and nothing is carried over.
  currentRankPoints = 0;
  // The running fill belongs to the old rank and is ended before the bar is emptied.
  rankView->CompleteFillTween();
  rankView->UpdateView(RankManager::GetRankInfo(++shownRankLevel), 0);
  rankBounceAnimation->Play();
  if (showRewardParticlePrefab) Instantiate(*showRewardParticlePrefab, rankView->MainIcon().Object());
}

void RankWindow::ShowButtons() {
  if (starsCountAnimation) starsCountAnimation->Hide();
  if (rewardedRankPoints > 0) {
    RewardTicketUser::Instance().TryTrackRewardOffer(*this);
    for (const auto& button : {adsRankPointsButton, noThanksButtons}) {
      button->Unlock();
      button->Show();
    }
  } else {
    continueButton->Show();
  }
}

void RankWindow::LockButtons() {
  for (const auto& button : {noThanksButtons, adsRankPointsButton, continueButton}) button->Lock();
}

bool RankWindow::IsNeedSendRewardOffer() const {
  return adsRankPointsButton->IsShow() && !adsRankPointsButton->IsLocked() && rewardedRankPoints > 0;
}

void RankWindow::AdsRankPointsButton_OnClick() {
  RewardTicketUser::Instance().Earn(RewardOfferName(), {this, &RankWindow::GrantRewardedPoints});
}

void RankWindow::GrantRewardedPoints() {
  adsRankPointsButton->Hide(true);
  noThanksButtons->Hide(true);
  LockButtons();
  // Stored before the flight, so WasRankRaised already knows the outcome when the last star lands.
  RankManager::AddRankPoints(rewardedRankPoints);
  const auto whenLanded = [this] {
    if (WasRankRaised()) {
      MoveOn();
    } else {
      continueButton->Show();
    }
  };
  flyValueInUiController->StartCollectCurrencyAnimation(rewardedRankPoints, &flyFromButtonControlPoints, {},
                                                        {this, &RankWindow::LandStar}, {this, whenLanded});
}

// Compares with the rank from before the level, so a promotion counts whether the level's points
// or the advert's brought it.
bool RankWindow::WasRankRaised() const { return RankManager::RankLevel() > levelStartRankLevel; }

void RankWindow::MoveOn() {
  // Locked at once, as a second tap during the delay would order a second reward screen.
  LockButtons();
  if (WasRankRaised()) {
    After(delayToShowRewardScreen, this, &RankWindow::ShowRewardScreen).OnRealTime();
  } else {
    CloseButton_OnClick();
  }
}

void RankWindow::ShowRewardScreen() {
  RankWindowRewardScreen& rewardScreen = Instantiate(*rankWindowRewardScreen, Object());
  rewardScreen.OnContinueButtonClicked.Subscribe(this, [this] {
    // Undoes the fade to 0 that was made when the reward screen opened.
    FadeMainGroup(1);
    CloseButton_OnClick();
  });
  rewardScreen.Initialize();
  rewardScreen.Show();
  FadeMainGroup(0);
}

void RankWindow::FadeMainGroup(float alpha) {
  hideMainCanvasGroupAnimation.Setup(FadeTo(*mainCanvasGroup, alpha, hideMainCanvasGroupAnimation.duration));
}

void RankWindow::CloseButton_OnClick() { WindowManager::Instance().Hide(WindowType::Rank); }

}  // namespace game
