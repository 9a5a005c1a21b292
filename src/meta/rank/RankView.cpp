/*
 * Paints a rank's badge, name, points and bar, for the stored rank or for the state before some
 * points were added. UpdateView sets all four at once, while SetText and FillByAnimation let a
 * caller move the count and the bar on their own as points arrive.
 */
#include "meta/rank/RankView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "foundation/animation/BaseAnimation.h"
#include "meta/rank/RankManager.h"

namespace game {

namespace {

float ShareOf(int points, int pointsNeeded) {
  // The casts come before the division, so 30 of 120 gives 0.25 and not 0.
  return static_cast<float>(points) / static_cast<float>(pointsNeeded);
}

}  // namespace

STEELHOLD_REGISTER(RankView)

void RankView::Validate(Validator& validator) const {
  validator.Require(rankPointsText && rankNameText && icon && fillingImage,
                    "it needs both texts and both images");
}

void RankView::UpdateView(const RankInfo& rankInfo, int rankPoints) {
  icon->SetSprite(rankInfo.mainSprite);
  SetText(rankPoints, rankInfo.pointsNeeded);
  rankNameText->SetText(rankInfo.RankName());
  fillingImage->SetFillAmount(ShareOf(rankPoints, rankInfo.pointsNeeded));
}

void RankView::UpdateViewByCurrentRank() {
  UpdateView(RankManager::GetRankInfo(), RankManager::RankPoints());
}

void RankView::UpdateViewByPointsSubtraction(int pointsToSubtract) {
  int pointsLeft = 0;
  const RankInfo& rankInfo = RankManager::GetRankInfoByPointsSubtracting(pointsToSubtract, pointsLeft);
  UpdateView(rankInfo, pointsLeft);
}

void RankView::SetText(int rankPoints, int rankPointsNeeded) {
  // Stepping back by points can end below 0, which the text shows as 0.
  rankPointsText->SetText(FillPattern("{0}/{1}", {std::max(rankPoints, 0), rankPointsNeeded}));
}

void RankView::FillByAnimation(int rankPoints, int rankPointsNeeded) {
  // The earlier fill is stopped first, or two tweens would drive the same bar.
  fillTween.Kill();
  fillTween = fillImageInfo.Setup(
      FillTo(*fillingImage, ShareOf(rankPoints, rankPointsNeeded), fillImageInfo.duration));
}

void RankView::Show() {
  if (showHideAnimation) showHideAnimation->Show();
}

void RankView::Hide() {
  if (showHideAnimation) showHideAnimation->Hide();
}

}  // namespace game
