#pragma once

// The kinds of `BaseLoopAnimation`. A cycle joins the next without a jump only when its curve ends at the
// value it starts from.

#include "foundation/animation/AnimationInfo.h"
#include "foundation/animation/BaseLoopAnimation.h"

namespace engine {
class Graphic;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

/// Waits its delay, applies its curve frame by frame, and begins again. Starting one that runs begins a new
/// cycle. Deactivating its object ends the cycles, though it still counts as running.
class CycleAnimation : public BaseLoopAnimation {
 public:
  void StartAnimation() override;
  void StopAnimation() override;

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;

  virtual Routine Run();
  Routine WaitDelay(float seconds) const;
  /// Reads what the coming cycle starts from.
  virtual void BeginCycle() {}
  virtual void Apply(float curveValue) = 0;
  virtual float FrameTime() const { return Time::Delta(); }
  virtual const AnimationInfo& Cycle() const { return animationInfo; }

  AnimationInfo animationInfo;

 private:
  /// Whether deactivation only interrupts it: it then rests at its curve's start until it is active again.
  bool resumesWhenEnabled = false;

  RoutineHandle routine;
  bool hasBegun = false;

  STEELHOLD_FIELDS(CycleAnimation, BaseLoopAnimation, animationInfo, resumesWhenEnabled)
};

/// Pulses the scale: the curve times `BeginScale`. It alone can run on real time.
class LoopScaleButtonAnimation : public CycleAnimation {
 public:
  float BeginScale() const { return beginScale; }
  void SetBeginScale(float scale) { beginScale = scale; }

 protected:
  void Apply(float curveValue) override;
  float FrameTime() const override;

 private:
  float beginScale = 1;

  STEELHOLD_FIELDS(LoopScaleButtonAnimation, CycleAnimation, beginScale)
};

/// Pulses the alpha of the graphic on its object: the curve times `beginFade`.
class LoopFadeAnimation : public CycleAnimation {
 public:
  Graphic& GetGraphic();

 protected:
  void Validate(Validator& validator) const override;
  void Apply(float curveValue) override;

 private:
  float beginFade = 1;

  Ref<Graphic> graphic;

  STEELHOLD_FIELDS(LoopFadeAnimation, CycleAnimation, beginFade)
};

/// Bobs its rectangle by the curve times `offset`, from wherever each cycle finds it.
class LoopLocalMoveUiAnimation : public CycleAnimation {
 protected:
  void BeginCycle() override;
  void Apply(float curveValue) override;

 private:
  Vec2 offset;

  Ref<RectTransform> rectTransform;
  Vec2 beginPosition;

  STEELHOLD_FIELDS(LoopLocalMoveUiAnimation, CycleAnimation, offset)
};

/// Spins about z, or swings by the curve times the distance from `maxAngle` to where the cycle began.
class LoopRotationUIAnimation : public CycleAnimation {
 protected:
  Routine Run() override;
  void BeginCycle() override;
  void Apply(float curveValue) override;
  const AnimationInfo& Cycle() const override { return rotateAnimationInfo; }

 private:
  Routine Spin();

  bool isPinPongAnimation = false;
  /// Degrees a frame, whatever the time scale.
  float speed = 1;
  /// Before the spin begins.
  float delay = 0;
  float maxAngle = 0;
  AnimationInfo rotateAnimationInfo;

  Vec3 beginEulerAngle;

  STEELHOLD_FIELDS(LoopRotationUIAnimation, CycleAnimation, isPinPongAnimation, speed, delay, maxAngle,
                   rotateAnimationInfo)
};

/// Flashes an overlay, whose alpha is the curve, and `beginAlpha` during each delay.
class WhiteningUiAnimation : public CycleAnimation {
 protected:
  void Validate(Validator& validator) const override;
  void BeginCycle() override { Apply(beginAlpha); }
  void Apply(float curveValue) override;

 private:
  Ref<Image> whiteningImage;
  float beginAlpha = 0;

  STEELHOLD_FIELDS(WhiteningUiAnimation, CycleAnimation, whiteningImage, beginAlpha)
};

/// Sweeps a streak of light across a masked element, from the ranges' minimums to their maximums, where it
/// rests when stopped.
class FlareUiAnimation : public BaseLoopAnimation {
 public:
  void StartAnimation() override;
  void StopAnimation() override;

 protected:
  void WhenStarted() override;
  void Validate(Validator& validator) const override;

 private:
  Ref<RectTransform> flareRectTransform;
  /// Before it starts by itself.
  float startDelay = 0;
  AnimationInfo animationInfo;
  MinMaxValue minMaxPositionX;
  MinMaxValue minMaxPositionY;

  Tween sweep;

  STEELHOLD_FIELDS(FlareUiAnimation, BaseLoopAnimation, flareRectTransform, startDelay, animationInfo,
                   minMaxPositionX, minMaxPositionY)
};

}  // namespace game
