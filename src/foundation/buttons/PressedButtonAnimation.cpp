/*
 * Scales an element down on press and back to 1 on release, with one tween at a time held in
 * scaling. A press stops the looping pulse, and the release restarts it. While locked, both
 * pointer events are ignored.
 */
#include "foundation/buttons/PressedButtonAnimation.h"

#include "foundation/animation/LoopAnimations.h"

namespace game {

STEELHOLD_REGISTER(PressedButtonAnimation)

void PressedButtonAnimation::SetAnimationLocked(bool isLocked) {
  if (isLocked) scaling.Kill();
  isAnimationLocked = isLocked;
}

void PressedButtonAnimation::WhenCreated() {
  loopScaleButtonAnimation = GetComponent<LoopScaleButtonAnimation>();
}

void PressedButtonAnimation::WhenPointerDown(const PointerEvent&) {
  if (isAnimationLocked) return;
  if (loopScaleButtonAnimation) loopScaleButtonAnimation->StopAnimation();
  ScaleTowards(pressedDownScale, pressedAnimationInfo);
}

void PressedButtonAnimation::WhenPointerUp(const PointerEvent&) {
  if (isAnimationLocked) return;
  ScaleTowards(1, unpressedAnimationInfo);
  if (loopScaleButtonAnimation) {
    // This hangs on the release tween, so the pulse starts from scale 1 and does not compete with
    // the growth.
    scaling.OnComplete(loopScaleButtonAnimation.Get(), &LoopScaleButtonAnimation::StartAnimation);
  }
}

void PressedButtonAnimation::ScaleTowards(float scale, const AnimationInfo& info) {
  // The old tween must end first, or two would drive the same scale.
  scaling.Kill();
  scaling = info.Scale(TransformForScale(), scale).SetId(this).LinkTo(this);
}

STEELHOLD_REGISTER_AS(QuorCommon::PressedButtonAnimation, "QuorPressedButtonAnimation")

SceneObject& QuorCommon::PressedButtonAnimation::TransformForScale() const {
  return overridenTransformForScale ? *overridenTransformForScale : Object();
}

}  // namespace game
