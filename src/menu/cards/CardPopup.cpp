#include "menu/cards/CardPopup.h"

#include "engine/ui/Canvas.h"
#include "foundation/animation/BaseAnimation.h"
#include "foundation/buttons/CustomButton.h"

namespace game {
namespace {

const Operation CLOSE("Close", &CardPopup::Close);

}  // namespace

STEELHOLD_REGISTER(CardPopup)

void CardPopup::WhenCreated() {
  for (const auto& button : closeButtons) button->OnClick.Subscribe(this, &CardPopup::Close);
}

void CardPopup::Show() {
  // The second touch of a double tap must not land on a button that is only just appearing under it.
  canvasGroup->SetInteractable(false);
  BaseAnimationExtensions::Show(showHideAnimations, false,
                                {this, [this] { canvasGroup->SetInteractable(!isHiding); }});
}

void CardPopup::Hide(bool isImmediate) {
  if (std::exchange(isHiding, true)) return;
  canvasGroup->SetInteractable(false);
  BaseAnimationExtensions::Hide(showHideAnimations, isImmediate, {this, [this] { Object().Destroy(); }});
}

}  // namespace game
