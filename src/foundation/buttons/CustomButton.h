#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace game {

class BaseAnimation;
class PressedButtonAnimation;

/// Base of the game's own buttons: it adds a locked look, a show-and-hide animation and a click event that
/// carries the button. Its object also has a `Button` and a `HapticButton`, as ui/Pressable does,
/// and links that content leaves out are found there. A subclass's hooks call these.
class CustomButton : public Component {
 public:
  Event<CustomButton&> OnClick;

  /// Shows it unless it is shown, calls back, and then if asked takes clicks again, even while locked.
  void Show(Callback<> callback = {}, bool isNeedUnlock = true);
  /// Stops taking clicks at once.
  void Hide(bool isImmediate = false, Callback<> callback = {});
  /// False without an animation.
  bool IsShow() const;

  virtual void Lock();
  virtual void Unlock();
  void LockUnless(bool isAvailable) { isAvailable ? Unlock() : Lock(); }
  /// Only `Lock` and `Unlock` change this and the sprite.
  bool IsLocked() const { return isLocked; }

  /// It is enabled exactly while clicks are taken.
  Button& GetButton() const { return *button; }
  RectTransform& Rectangle() const { return *rectTransform; }
  const Ref<Image>& GetImage() const { return buttonImage; }
  const Ref<Sprite>& NormalSprite() const { return normalSprite; }
  const Ref<BaseAnimation>& ShowHideAnimation() const { return showHideAnimation; }

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

  Ref<Button> button;
  Ref<Image> buttonImage;
  Ref<BaseAnimation> showHideAnimation;
  Ref<Sprite> normalSprite;
  Ref<Sprite> lockedSprite;
  Ref<RectTransform> rectTransform;
  Ref<PressedButtonAnimation> pressedButtonAnimation;

 private:
  void SetLocked(bool locked, const Ref<Sprite>& look);
  void SetClickable(bool isClickable);

  bool isLockedOnStart = false;
  bool isLocked = false;

  STEELHOLD_FIELDS(CustomButton, Component, button, buttonImage, showHideAnimation, normalSprite,
                   lockedSprite, rectTransform, pressedButtonAnimation, isLockedOnStart)
};

}  // namespace game
