/*
 * Fades a canvas group out and back in as card placing and the package window report their state.
 * Both events go straight to `Hide`, so the latest one decides, whichever it came from.
 */
#include "menu/squad/HideUiViaFade.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"
#include "menu/shop/ShopMenuController.h"
#include "menu/squad/PlacingCardsController.h"

namespace game {

STEELHOLD_REGISTER(HideUiViaFade)

void HideUiViaFade::WhenLoaded() {
  if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
}

void HideUiViaFade::Validate(Validator& validator) const {
  validator.Require(canvasGroup, "it needs a canvas group: give its object an `alpha`");
}

void HideUiViaFade::WhenCreated() {
  PlacingCardsController::OnPlacing.Subscribe(this, &HideUiViaFade::Hide);
  ShopMenuController::OnPackageWindowShowed.Subscribe(this, &HideUiViaFade::Hide);
}

void HideUiViaFade::Hide(bool shouldHide) {
  // Touches are switched at once, not when the fade ends.
  canvasGroup->SetInteractable(!shouldHide);
  canvasGroup->SetBlocksTouches(!shouldHide);
  // Two running fades would both drive the same alpha.
  fade.Kill();
  fade = showHideAnimationInfo.Setup(FadeTo(*canvasGroup, shouldHide ? 0 : 1, showHideAnimationInfo.duration),
                                     Object());
}

}  // namespace game
