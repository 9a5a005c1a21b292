/*
 * Shows a pulsing tint with an alarm, and hides it on request or after a delay. When the show
 * animation ends, `StartPulse` runs one cycle of the alpha and calls itself again at the end of
 * each, until `TryHide` kills the pulse.
 */
#include "level/hud/Vignette.h"

#include "engine/ui/Image.h"
#include "foundation/animation/BaseAnimation.h"
#include "foundation/audio/SoundManager.h"

namespace game {

STEELHOLD_REGISTER(Vignette)

void Vignette::Validate(Validator& validator) const {
  validator.Require(showHideAnimation && image, "it needs its animation and its image");
}

void Vignette::WhenStarted() {
  if (!showHideAnimation->IsShow()) Object().SetActive(false);
}

void Vignette::TryShow(bool isAutoHide) {
  if (!showHideAnimation) return;
  // Calls while the tint is up don't repeat the alarm; with `isAutoHide` they still put off the
  // hiding below.
  if (!showHideAnimation->IsShow()) {
    Object().SetActive(true);
    SoundManager::Instance().Play("battle/alarm");
    showHideAnimation->Show(false, {this, &Vignette::StartPulse});
  }
  if (!isAutoHide) return;
  if (autoHideTween) {
    // The wait starts over: with 2 seconds, calls at 0 and 1.5 hide the tint at 3.5.
    autoHideTween.Restart();
  } else {
    autoHideTween = After(autoHideTime, this, &Vignette::TryHide);
  }
}

void Vignette::TryHide() {
  if (!showHideAnimation || !showHideAnimation->IsShow()) return;
  // The pulse renews itself, so without this it would go on setting the alpha while the tint
  // hides.
  pulse.Kill();
  showHideAnimation->HideAndDeactivate(Object());
}

void Vignette::StartPulse() {
  const Tween cycle = TweenBetween(this, 0.f, 1.f, loopFadeAnimationInfo.duration,
                                   [this](float alpha) { image->SetAlpha(alpha); });
  pulse = loopFadeAnimationInfo.Setup(cycle).OnComplete(this, &Vignette::StartPulse);
}

}  // namespace game
