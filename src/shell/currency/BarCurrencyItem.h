#pragma once

#include "foundation/animation/AnimationInfo.h"
#include "shell/data/GameTypes.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class BaseAnimation;

/// One counter of the currency bar, which owns it. It shows a new amount at once, and bounces once for a
/// small change and ten times for a gain of ten or more. It may hide by itself after its last change.
class BarCurrencyItem : public Component {
 public:
  Event<CurrencyType> OnHiddenCallback;
  Event<CurrencyType> OnAutoDestroyed;

  void Initialize(CurrencyType type, int amount, bool shouldHideBar);
  void Show(bool isCanHideOverTime = true);
  void Hide(Callback<> callback = {});
  void SetValue(int amount, bool isInstant = false);

  CurrencyType ResourceType() const { return resourceType; }
  int CurrentValue() const { return currentValue; }
  Vec3 FlyUiCurrencyPosition() const { return flyUiCurrencyPosition->Position(); }
  bool IsShowed() const { return isShowed; }

 protected:
  void Validate(Validator& validator) const override;

 private:
  static constexpr int PULSE_COUNT = 10;
  static constexpr float PULSE_INTERVAL = 0.1f;

  void SetupPosition();
  void RestartHideDelay();
  void HideOverTime();
  /// One pulse: `value` is only its share of the change, and the label shows the whole amount.
  void AddCurrency(int value);

  Ref<Label> text;
  Ref<Image> image;
  OrderedMap<CurrencyType, float> xAnchoredPositionByResourceType;
  AnimationInfo scaleAnimationInfo;
  Ref<SceneObject> transformToScale;
  float endScale = 1;
  Ref<BaseAnimation> moveAnimation;
  Ref<SceneObject> flyUiCurrencyPosition;
  float hideDelay = 3;  // seconds of real time
  bool isHideWithDestroy = false;

  CurrencyType resourceType = CurrencyType::None;
  int currentValue = 0;
  bool shouldHideOverTime = false;
  bool isShowed = false;
  /// Shown to stay: a change does not start the wait for hiding.
  bool isHeld = false;
  Tween tryHideTween;
  Tween pulses;
  Tween bounce;

  STEELHOLD_FIELDS(BarCurrencyItem, Component, text, image, xAnchoredPositionByResourceType,
                   scaleAnimationInfo, transformToScale, endScale, moveAnimation, flyUiCurrencyPosition,
                   hideDelay, isHideWithDestroy)
};

}  // namespace game
