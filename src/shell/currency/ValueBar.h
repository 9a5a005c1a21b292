#pragma once

#include "engine/ui/RectTransform.h"
#include "foundation/animation/AnimationInfo.h"

namespace engine {
class Label;
}

namespace game {

/// A coin counter that slides in from the screen's edge and bounces when a coin lands on it. The window
/// manager makes and places it. It is anchored to the top right corner, and starts out of sight.
class ValueBar : public Widget {
 public:
  void ChangeCount(int count);
  void Show();
  void Hide(bool isImmediately = false);
  void ValueCollected();

  bool IsShowed() const { return isShowed; }
  Vec2 BeginPosition() const { return beginPosition; }
  SceneObject& CoinTransform() const { return coinRectTransform->Object(); }
  Vec3 CoinPosition() const { return CoinTransform().Position(); }
  Vec3 CoinScreenPosition() const { return CoinPosition(); }
  /// Where the coin is once the bar has slid in.
  Vec3 CoinViewPortPosition() const;

 protected:
  void WhenCreated() override;
  void Validate(Validator& validator) const override;

 private:
  Tween SlideTo(float x);

  Ref<Label> coinText;
  Ref<RectTransform> coinRectTransform;
  float endScale = 1.2f;
  AnimationInfo bounceAnimationInfo;
  AnimationInfo bounceHideAnimationInfo;
  AnimationInfo showAnimationInfo;
  /// How far it slides.
  float xOffset = 0;
  bool isNeedDisableOnHide = true;

  Vec2 beginPosition;
  bool isShowed = false;
  Tween slide;
  Tween bounce;

  STEELHOLD_FIELDS(ValueBar, Widget, coinText, coinRectTransform, endScale, bounceAnimationInfo,
                   bounceHideAnimationInfo, showAnimationInfo, xOffset, isNeedDisableOnHide)
};

}  // namespace game
