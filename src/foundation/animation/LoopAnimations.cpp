/*
 * Drives effects that repeat until stopped. A cycle is a routine that reads its starting values in
 * `BeginCycle`, waits its delay, then passes the curve's value to `Apply` frame by frame; a kind
 * of cycle fills in these hooks. The free spin puts its own routine in place of that one, and the
 * flare restarts a tween from its own completion. `isAnimationStopped` records what was last asked
 * for, and the show animations read it to decide what to start.
 */
#include "foundation/animation/LoopAnimations.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace game {

STEELHOLD_REGISTER(BaseLoopAnimation)

void BaseLoopAnimation::WhenStarted() {
  if (beginOnStart) StartAnimation();
}

STEELHOLD_REGISTER(CycleAnimation)

void CycleAnimation::StartAnimation() {
  isAnimationStopped = false;
  hasBegun = true;
  // Without this, two routines would write the same value.
  routine.Stop();
  routine = StartRoutine(Run());
}

void CycleAnimation::StopAnimation() {
  isAnimationStopped = true;
  routine.Stop();
}

void CycleAnimation::WhenEnabled() {
  // `hasBegun` keeps an effect that was never started from starting just because its object became
  // active.
  if (resumesWhenEnabled && hasBegun && !isAnimationStopped) StartAnimation();
}

void CycleAnimation::WhenDisabled() {
  if (!resumesWhenEnabled || !hasBegun || isAnimationStopped) return;
  routine.Stop();
  Apply(Cycle().curve.Evaluate(0));
}

Routine CycleAnimation::Run() {
  const AnimationInfo& info = Cycle();
  while (true) {
    BeginCycle();
    if (info.delay > 0) co_await WaitDelay(info.delay);
    for (float share = 0; share < 1;) {
      // With a duration of 0.2 and frames of 0.06 the shares are 0.3, 0.6, 0.9 and 1.2, so the
      // last may pass 1. A duration of 0 gives one step of 1.
      share += info.duration > 0 ? FrameTime() / info.duration : 1;
      Apply(info.curve.Evaluate(share));
      // Even a cycle without length waits a frame here, or the endless loop would never give
      // control back.
      co_await NextFrame();
    }
  }
}

Routine CycleAnimation::WaitDelay(float seconds) const {
  for (float waited = 0; waited < seconds;) {
    waited += FrameTime();
    co_await NextFrame();
  }
}

STEELHOLD_REGISTER(LoopScaleButtonAnimation)

void LoopScaleButtonAnimation::Apply(float curveValue) {
  Object().SetLocalScale(Vec3(curveValue * beginScale));
}

// `WaitDelay` reads this too, so the delay and the pulse keep the same clock.
float LoopScaleButtonAnimation::FrameTime() const {
  return animationInfo.isNeedIgnoreTimeScale ? Time::RealDelta() : Time::Delta();
}

STEELHOLD_REGISTER(LoopFadeAnimation)

Graphic& LoopFadeAnimation::GetGraphic() {
  if (!graphic) graphic = GetComponent<Graphic>();
  return *graphic;
}

void LoopFadeAnimation::Validate(Validator& validator) const {
  validator.Require(GetComponent<Graphic>(), "a LoopFadeAnimation needs a graphic on its object");
}

void LoopFadeAnimation::Apply(float curveValue) { GetGraphic().SetAlpha(curveValue * beginFade); }

STEELHOLD_REGISTER(LoopLocalMoveUiAnimation)

void LoopLocalMoveUiAnimation::BeginCycle() {
  rectTransform = RectOf(*this);
  // Read again each cycle, so a curve that ends at 1 shifts the next cycle by the whole `offset`.
  beginPosition = rectTransform->AnchoredPosition();
}

void LoopLocalMoveUiAnimation::Apply(float curveValue) {
  rectTransform->SetAnchoredPosition(beginPosition + offset * curveValue);
}

STEELHOLD_REGISTER(LoopRotationUIAnimation)

Routine LoopRotationUIAnimation::Run() { return isPinPongAnimation ? CycleAnimation::Run() : Spin(); }

void LoopRotationUIAnimation::BeginCycle() { beginEulerAngle = Object().Euler(); }

void LoopRotationUIAnimation::Apply(float curveValue) {
  // A spin never calls `BeginCycle`, so it has no starting angle when `WhenDisabled` applies the
  // curve's start.
  if (isPinPongAnimation)
    Object().SetEuler(beginEulerAngle + FORWARD * curveValue * (beginEulerAngle.z - maxAngle));
}

Routine LoopRotationUIAnimation::Spin() {
  // Read once: x and y are written back each frame as they were here, over any change made
  // meanwhile.
  Vec3 angles = Object().LocalEuler();
  if (delay > 0) co_await WaitDelay(delay);
  while (true) {
    angles.z = Repeat(angles.z + speed, 360);
    Object().SetLocalEuler(angles);
    co_await NextFrame();
  }
}

STEELHOLD_REGISTER(WhiteningUiAnimation)

void WhiteningUiAnimation::Validate(Validator& validator) const {
  validator.Require(whiteningImage, "whiteningImage is not set");
}

void WhiteningUiAnimation::Apply(float curveValue) { whiteningImage->SetAlpha(curveValue); }

STEELHOLD_REGISTER(FlareUiAnimation)

void FlareUiAnimation::StartAnimation() {
  isAnimationStopped = false;
  const Vec2 start(minMaxPositionX.minValue, minMaxPositionY.minValue);
  const Vec2 end(minMaxPositionX.maxValue, minMaxPositionY.maxValue);
  // The tween is given only its end, so the streak must be at the start before it runs.
  flareRectTransform->SetAnchoredPosition(start);
  if (sweep) {
    sweep.Restart();
    return;
  }
  // Made on the first start only; `end` and the timing stay as they were then.
  sweep = animationInfo.Setup(MoveAnchoredTo(*flareRectTransform, end, animationInfo.duration), this);
  sweep.LinkTo(this).KeepAlive().OnComplete(this, &FlareUiAnimation::StartAnimation);
}

void FlareUiAnimation::StopAnimation() {
  isAnimationStopped = true;
  // Completes without callbacks, because the completion callback is `StartAnimation`, which would
  // clear the stop and sweep again.
  sweep.Complete(false);
  sweep.Pause();
}

void FlareUiAnimation::WhenStarted() {
  // Replaces the base's immediate start; `startDelay` passes once, not before each sweep.
  if (beginOnStart) After(startDelay, this, &FlareUiAnimation::StartAnimation);
}

void FlareUiAnimation::Validate(Validator& validator) const {
  validator.Require(flareRectTransform, "flareRectTransform is not set");
}

}  // namespace game
