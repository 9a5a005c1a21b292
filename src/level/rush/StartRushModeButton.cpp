/*
 * Holds a countdown display and the button that pays for a rush with a reward. Pressed keeps the
 * callback and the duration until the reward's result arrives; on success OnRewardShowed starts
 * the rush for the whole squad, then the timer, then runs the callback. The timer only displays:
 * the rush ends by the controller's own countdown.
 */
#include "level/rush/StartRushModeButton.h"

#include "combat/squad/PlayerController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/animation/BaseAnimation.h"
#include "foundation/text/TimeConvertExtensions.h"
#include "level/rush/RushModeController.h"

namespace game {

STEELHOLD_REGISTER(UiTimer)
STEELHOLD_REGISTER(StartRushModeButton)

void UiTimer::Validate(Validator& validator) const {
  validator.Require(timeText && timerFill, "it needs its text and its fill");
}

void UiTimer::StartTimer(float time, Callback<> callback, Callback<float> timeChangedCallback) {
  Show();
  // Set before the first OnNewTime, which measures the fill against it.
  startTime = time;
  OnNewTime(time);
  const auto whenOver = [this, callback] {
    callback();
    Hide();
  };
  const auto whenTicked = [this, timeChangedCallback](float newTime) {
    timeChangedCallback(newTime);
    OnNewTime(newTime);
  };
  backwardTimer.Start(time, {this, whenOver}, {this, whenTicked});
}

void UiTimer::OnNewTime(float newTime) {
  const int seconds = ToInt(newTime);
  // The text is rewritten only when the whole second changes. The initial -1 differs from any real
  // time, so the first one is written.
  if (std::exchange(previousSeconds, seconds) != seconds) timeText->SetText(MinutesText(seconds));
  // With 4 of 10 seconds left the fill is 0.4.
  timerFill->SetFillAmount(InverseLerp(0, startTime, newTime));
}

void UiTimer::Show() { BaseAnimationExtensions::Show(animations); }

void UiTimer::Hide() {
  backwardTimer.Stop();
  BaseAnimationExtensions::Hide(animations);
}

void StartRushModeButton::Validate(Validator& validator) const {
  CustomButton::Validate(validator);
  validator.Require(rushTime && timer && showHideAnimation, "it needs its rushTime, timer and animation");
}

void StartRushModeButton::SetTime(float time) {
  rushModeTime = time;
  rushTime->SetText(NumberText(time) + "s");
}

void StartRushModeButton::Unlock() {
  // Unlocked first, because IsNeedSendRewardOffer answers false while the button is locked.
  CustomButton::Unlock();
  RewardTicketUser::Instance().TryTrackRewardOffer(*this);
}

void StartRushModeButton::Pressed(Callback<> onSuccess, float rewriteRushModeTime) {
  onShowRewardedSuccess = std::move(onSuccess);
  rushModeTime = rewriteRushModeTime;
  RewardTicketUser::Instance().TryShowRewardForTicket(RewardOfferName(),
                                                      {this, &StartRushModeButton::OnRewardShowed});
}

void StartRushModeButton::OnRewardShowed(bool isSuccess) {
  if (!isSuccess) return;
  RushModeController::Instance().StartRushMode(PlayerController::Instance().AllCharacters(), rushModeTime);
  timer->StartTimer(rushModeTime);
  onShowRewardedSuccess();
}

}  // namespace game
