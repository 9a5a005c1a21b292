#pragma once

// The kinds of `BaseAnimation`. Each starts in its designed look, unless `setInBegin` hides it.

#include "foundation/animation/BaseAnimation.h"

namespace engine {
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace engine

namespace game {

/// Moves one property between a hidden and a shown value. The loop animations start when a show ends, and
/// stop when the delay of a hide has passed.
class PropertyAnimation : public BaseAnimation {
 public:
  void Show(bool isImmediately = false, Callback<> callback = {}) override;
  void Hide(bool isImmediately = false, Callback<> callback = {}) override;

 protected:
  enum class Look { Hidden, Shown };

  void WhenCreated() override;

  /// While false, steps do nothing and never call back.
  virtual bool CanAnimate() const { return true; }
  virtual void JumpTo(Look look) = 0;
  virtual Tween TweenTo(Look look, float seconds) = 0;

  /// Whether it jumps to the hidden look when it is created and at the start of every show.
  bool setInBegin = false;

  STEELHOLD_FIELDS(PropertyAnimation, BaseAnimation, setInBegin)
};

/// Scales its object evenly.
class ScaleAnimation : public PropertyAnimation {
 public:
  float EndScale() const { return endScale; }
  void SetEndScale(float scale) { endScale = scale; }

 protected:
  void JumpTo(Look look) override;
  Tween TweenTo(Look look, float seconds) override;

 private:
  float ScaleOf(Look look) const { return look == Look::Shown ? endScale : beginScale; }

  float beginScale = 0;
  float endScale = 1;

  STEELHOLD_FIELDS(ScaleAnimation, PropertyAnimation, beginScale, endScale)
};

/// Tints the graphic on its object, between `color` and the designed tint. It leaves loop animations alone.
class ColorAnimation : public PropertyAnimation {
 protected:
  void WhenCreated() override;
  void Validate(Validator& validator) const override;
  bool CanAnimate() const override { return static_cast<bool>(graphic); }
  void JumpTo(Look look) override;
  Tween TweenTo(Look look, float seconds) override;

 private:
  Color ColorOf(Look look) const { return (look == Look::Shown) == isEndColor ? color : designedColor; }

  Color color;
  /// Whether `color` is the shown tint. Otherwise it is the hidden one, which the graphic takes at once.
  bool isEndColor = false;

  Ref<Graphic> graphic;
  Color designedColor;

  STEELHOLD_FIELDS(ColorAnimation, PropertyAnimation, color, isEndColor)
};

/// Slides its rectangle to the designed place from `offset` away. It does nothing until it is created. A hide
/// stops the loop animations at once.
class LocalMoveAnimation : public PropertyAnimation {
 public:
  void Hide(bool isImmediately = false, Callback<> callback = {}) override;

  Vec2 EndPosition() const { return endPosition; }
  void SetEndPosition(Vec2 position) { endPosition = position; }
  /// Takes the present place as the shown one and hides; without `setInBegin`, as the hidden one.
  void ReCalculatePositions();

 protected:
  void WhenCreated() override;
  bool CanAnimate() const override { return static_cast<bool>(rectTransform); }
  void JumpTo(Look look) override;
  Tween TweenTo(Look look, float seconds) override;

 private:
  Vec2 PositionOf(Look look) const { return look == Look::Shown ? endPosition : beginPosition; }

  Vec2 offset;

  Ref<RectTransform> rectTransform;
  Vec2 beginPosition;
  Vec2 endPosition;

  STEELHOLD_FIELDS(LocalMoveAnimation, PropertyAnimation, offset)
};

/// The size of one axis of a rectangle, hidden and shown.
struct RectDeltaSize {
  float beginSize = 0;
  float endSize = 0;

  STEELHOLD_RECORD(RectDeltaSize, beginSize, endSize)
};

/// Resizes its rectangle along the chosen axes.
class RectSizeAnimation : public PropertyAnimation {
 protected:
  void Validate(Validator& validator) const override;
  void JumpTo(Look look) override;
  Tween TweenTo(Look look, float seconds) override;

 private:
  Vec2 SizeOf(Look look) const;

  bool isNeedChangeWidth = false;
  RectDeltaSize widthSize;
  bool isNeedChangeHeight = false;
  RectDeltaSize heightSize;

  STEELHOLD_FIELDS(RectSizeAnimation, PropertyAnimation, isNeedChangeWidth, widthSize, isNeedChangeHeight,
                   heightSize)
};

/// Fades `graphics`, or with none listed the canvas group on its object, or else the graphic there. A step
/// calls back once for each thing that it fades. A show starts from the present alpha.
class FadeAnimation : public BaseAnimation {
 public:
  void Show(bool isImmediately = false, Callback<> callback = {}) override;
  void Hide(bool isImmediately = false, Callback<> callback = {}) override;

  const std::vector<Ref<Graphic>>& Graphics();

 protected:
  void WhenCreated() override;

 private:
  /// Graphics, or one canvas group.
  std::vector<Ref<Component>> Faded();
  void Fade(float alpha, bool isImmediately, const AnimationInfo& info,
            const Callback<Component&>& whenFaded);

  /// Whether it takes `beginAlpha` when it is created.
  bool setInBegin = false;
  float beginAlpha = 0;
  float endAlpha = 1;
  /// Whether what is faded out is also switched off, so that it takes no touch.
  bool isNeedEnableComponent = true;
  std::vector<Ref<Graphic>> graphics;

  STEELHOLD_FIELDS(FadeAnimation, BaseAnimation, setInBegin, beginAlpha, endAlpha, isNeedEnableComponent,
                   graphics)
};

/// Animates a plain number for others to follow. Its `IsShow` stays false, it always controls the loop
/// animations, and an immediate step replaces the running one.
class ChangeValueAnimation : public BaseAnimation {
 public:
  Event<float> OnValueChange;

  void Show(bool isImmediately = false, Callback<> callback = {}) override;
  void Hide(bool isImmediately = false, Callback<> callback = {}) override;

  float CurrentValue() const { return currentValue; }
  void SetCurrentValue(float value);

 protected:
  void WhenCreated() override;

 private:
  void MoveTo(float value, bool isImmediately, const AnimationInfo& info, Callback<> whenDone);

  bool setInBegin = true;
  float beginValue = 0;
  float endValue = 1;
  float currentValue = 0;

  STEELHOLD_FIELDS(ChangeValueAnimation, BaseAnimation, setInBegin, beginValue, endValue, currentValue)
};

}  // namespace game
