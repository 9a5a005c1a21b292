/*
 * Shows the offer first and the remaining time after it. The window and its opener talk through
 * the shared info: the button raises onOkButtonClicked, the opener starts the rush and raises
 * onRushModeStarted, and that swaps the offer for the timer.
 */
#include "level/rush/RushModeWindow.h"

#include "engine/ui/Image.h"
#include "foundation/animation/BaseAnimation.h"
#include "foundation/buttons/CustomButton.h"

namespace game {

STEELHOLD_REGISTER(RushModeWindow)

void RushModeWindow::Validate(Validator& validator) const {
  validator.Require(okButton && showHideRushModeTimerAnimation && rushModeTimerImage,
                    "it needs its button, and the timer's image and animation");
}

void RushModeWindow::Show(WindowInfoPtr screenInfo) {
  BaseWindow::Show(std::move(screenInfo));
  BaseAnimationExtensions::Show(showHideStartRushModeAnimations);
  RushModeWindowInfo* info = Info<RushModeWindowInfo>();
  if (!info) return;
  okButton->OnClick.Subscribe(this, [this, info] {
    // Locked first, so that a second press cannot confirm again.
    okButton->Lock();
    info->onOkButtonClicked.Raise();
  });
  info->onRushModeStarted.Subscribe(this, &RushModeWindow::ShowTimer);
}

void RushModeWindow::ShowTimer() {
  BaseAnimationExtensions::Hide(showHideStartRushModeAnimations);
  showHideRushModeTimerAnimation->Show();
  isRushModeActive = true;
}

void RushModeWindow::EachFrame() {
  // The fill runs backwards: after 0.75 of 3 seconds the factor is 0.25 and the fill 0.75.
  if (isRushModeActive)
    rushModeTimerImage->SetFillAmount(1 - Info<RushModeWindowInfo>()->getCurrentTimeFactor());
}

void RushModeWindow::Hide(Callback<> onComplete, bool isNeedDestroy) {
  BaseWindow::Hide(std::move(onComplete), isNeedDestroy);
  showHideRushModeTimerAnimation->Hide();
}

}  // namespace game
