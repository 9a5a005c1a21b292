/*
 * Joins a button's clicks, lock state, sprites and show-and-hide animation. Loading fills the
 * links, creation applies the starting lock and forwards clicks with the button itself as
 * argument. Showing, hiding and locking all switch clicks through SetClickable, which keeps the
 * press animation in step, so the latest of these calls decides whether clicks are taken.
 */
#include "foundation/buttons/CustomButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/animation/BaseAnimation.h"
#include "foundation/buttons/PressedButtonAnimation.h"
#include "foundation/haptics/HapticButton.h"

namespace game {
namespace {

const Operation LOCK("Lock", &CustomButton::Lock);
const Operation UNLOCK("Unlock", &CustomButton::Unlock);

}  // namespace

STEELHOLD_REGISTER(CustomButton)

void CustomButton::Show(Callback<> callback, bool isNeedUnlock) {
  // The callback runs before clicks are enabled, so with isNeedUnlock the button ends up clickable
  // even if the callback locked it.
  const auto whenShown = [this, callback, isNeedUnlock] {
    callback();
    if (isNeedUnlock) SetClickable(true);
  };
  if (showHideAnimation && !IsShow()) {
    showHideAnimation->Show(false, {this, whenShown});
  } else {
    whenShown();
  }
}

void CustomButton::Hide(bool isImmediate, Callback<> callback) {
  SetClickable(false);
  // IsShow is true only when there is an animation, so the pointer needs no check of its own here.
  if (IsShow()) {
    showHideAnimation->Hide(isImmediate, std::move(callback));
  } else {
    callback();
  }
}

bool CustomButton::IsShow() const { return showHideAnimation && showHideAnimation->IsShow(); }

void CustomButton::Lock() { SetLocked(true, lockedSprite); }

void CustomButton::Unlock() { SetLocked(false, normalSprite); }

void CustomButton::WhenLoaded() {
  if (!button) button = GetComponent<Button>();
  if (!buttonImage) buttonImage = GetComponent<Image>();
  if (!showHideAnimation) showHideAnimation = GetComponent<BaseAnimation>();
  if (!rectTransform) rectTransform = GetComponent<RectTransform>();
  if (!pressedButtonAnimation) pressedButtonAnimation = GetComponent<PressedButtonAnimation>();
  // This comes after buttonImage is resolved, because the sprite is read from it. Unlock later
  // puts this sprite back.
  if (!normalSprite && buttonImage) normalSprite = buttonImage->GetSprite();
}

void CustomButton::Validate(Validator& validator) const {
  validator.Require(button && GetComponent<HapticButton>(),
                    "a CustomButton needs a Button and a HapticButton: extend ui/Pressable");
  validator.Require(buttonImage || (!normalSprite && !lockedSprite), "its sprites need a buttonImage");
}

void CustomButton::WhenCreated() {
  if (isLockedOnStart) Lock();
  button->OnClick.Subscribe(this, [this] { OnClick.Raise(*this); });
}

void CustomButton::SetLocked(bool locked, const Ref<Sprite>& look) {
  // A missing sprite leaves the current look, so a button without a lockedSprite only stops taking
  // clicks.
  if (look) buttonImage->SetSprite(look);
  SetClickable(!locked);
  isLocked = locked;
}

void CustomButton::SetClickable(bool isClickable) {
  if (pressedButtonAnimation) pressedButtonAnimation->SetAnimationLocked(!isClickable);
  button->SetEnabled(isClickable);
}

}  // namespace game
