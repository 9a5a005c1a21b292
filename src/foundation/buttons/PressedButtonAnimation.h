#pragma once

#include "foundation/animation/AnimationInfo.h"

namespace game {

class LoopScaleButtonAnimation;

/// Press feedback: the element shrinks under the finger and grows back to scale 1 when released. A pulse on
/// the same object stops at the press and starts after the release, whether or not it ran before.
class PressedButtonAnimation : public Component {
 public:
  bool IsAnimationLocked() const { return isAnimationLocked; }
  /// While locked it ignores the pointer. Locking leaves the scale where it is.
  void SetAnimationLocked(bool isLocked);

  virtual SceneObject& TransformForScale() const { return Object(); }

 protected:
  void WhenCreated() override;
  void WhenPointerDown(const PointerEvent&) override;
  void WhenPointerUp(const PointerEvent&) override;

 private:
  void ScaleTowards(float scale, const AnimationInfo& info);

  float pressedDownScale = 0.9f;
  AnimationInfo pressedAnimationInfo;
  AnimationInfo unpressedAnimationInfo;
  bool isAnimationLocked = false;

  Ref<LoopScaleButtonAnimation> loopScaleButtonAnimation;
  Tween scaling;

  STEELHOLD_FIELDS(PressedButtonAnimation, Component, pressedDownScale, pressedAnimationInfo,
                   unpressedAnimationInfo, isAnimationLocked)
};

namespace QuorCommon {

/// The same, but it can scale another object than the one that is pressed. Content calls it
/// `QuorPressedButtonAnimation`.
class PressedButtonAnimation : public game::PressedButtonAnimation {
 public:
  SceneObject& TransformForScale() const override;

 private:
  Ref<SceneObject> overridenTransformForScale;

  STEELHOLD_FIELDS(PressedButtonAnimation, game::PressedButtonAnimation, overridenTransformForScale)
};

}  // namespace QuorCommon
}  // namespace game
