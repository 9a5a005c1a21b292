/*
 * Switches a price between its text and a rewarded offer, and runs that offer. Filling the image
 * to the end asks for the reward; a success raises OnRewardGot, and a failure empties the image so
 * that the fill can start again.
 */
#include "level/prices/BaseCurrencyPopup.h"

#include "engine/camera/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace game {

STEELHOLD_REGISTER(BaseCurrencyPopup)

void BaseCurrencyPopup::Validate(Validator& validator) const {
  validator.Require(!HasRewardView() || (textParent && rewardInfo.fillImage),
                    "a rewardView needs a textParent and a fillImage");
}

void BaseCurrencyPopup::WhenCreated() {
  // The offer may have been made before this runs, and its view must then stay visible.
  if (HasRewardView() && !wasMadeRewarded) rewardInfo.rewardView->SetActive(false);
}

void BaseCurrencyPopup::MakeRewarded(bool isFourthStar) {
  if (!HasRewardView()) return;
  adsPlaceName = isFourthStar ? "ad_rewarded_fourth_star" : "ad_rewarded_built_upgraded_unit";
  ShowRewardView(true);
  // Only the first call reports the offer, however often the popup changes back and forth.
  if (!std::exchange(wasMadeRewarded, true)) RewardTicketUser::Instance().TryTrackRewardOffer(*this);
}

void BaseCurrencyPopup::MakeUnrewarded() {
  if (HasRewardView()) ShowRewardView(false);
}

void BaseCurrencyPopup::ShowRewardView(bool isShown) {
  textParent->SetActive(!isShown);
  rewardInfo.rewardView->SetActive(isShown);
}

void BaseCurrencyPopup::StartFillReward() {
  // A repeated call must not restart a running fill, which would put the request off.
  if (!HasRewardView() || fillImageTween.IsPlaying()) return;
  fillImageTween = FillTo(*rewardInfo.fillImage, 1, rewardInfo.fillDuration)
                       .From(0.f)
                       .SetEase(Ease::Linear)
                       .OnComplete(this, &BaseCurrencyPopup::AskForReward);
}

void BaseCurrencyPopup::StopFillReward() {
  fillImageTween.Kill();
  if (HasRewardView()) rewardInfo.fillImage->SetFillAmount(0);
}

void BaseCurrencyPopup::AskForReward() {
  const auto whenAnswered = [this](bool isSuccess) {
    if (isSuccess) {
      OnRewardGot.Raise();
    } else {
      StopFillReward();
    }
  };
  RewardTicketUser::Instance().TryShowRewardForTicket(adsPlaceName, {this, whenAnswered});
}

bool BaseCurrencyPopup::IsNeedSendRewardOffer() const {
  // The flag is set only where a reward view exists, so testing it first guards the access to the
  // view.
  return wasMadeRewarded && rewardInfo.rewardView->IsActive();
}

bool BaseCurrencyPopup::IsNeedShowTicketsValueBar() const {
  const Camera* camera = Camera::Main();
  // The qualified call uses this class's own test even if a subclass overrides it.
  if (!camera || !BaseCurrencyPopup::IsNeedSendRewardOffer()) return false;
  return Rect{SEEN_MARGINS, 1.f - SEEN_MARGINS}.Contains(
      Vec2(camera->WorldToViewportPoint(Object().Position())));
}

}  // namespace game
