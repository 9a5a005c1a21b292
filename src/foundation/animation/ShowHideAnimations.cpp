/*
 * Brings UI elements in and out, either at once or through a tween. PropertyAnimation fixes the
 * order of a step: test whether it may run, record the direction in isShow, then jump or start a
 * tween; its subclasses supply the jump and the tween for a scale, tint, position or size.
 * FadeAnimation and ChangeValueAnimation run steps of their own, over several things or over a
 * plain number. Tweened steps end in SetInfo, which receives the tween with its AnimationInfo. A
 * subclass that looks up its target must do so before it calls the base WhenCreated, because that
 * may already jump.
 */
#include "foundation/animation/ShowHideAnimations.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"

namespace game {
namespace {

/// Calls the function with what a `FadeAnimation` fades, as the graphic or the canvas group that it is.
template <class Function>
auto AsFaded(Component& faded, Function function) {
  // The group has to be tested first: the cast below is unchecked and holds only because Faded()
  // lists nothing but graphics and a canvas group.
  if (auto* group = dynamic_cast<CanvasGroup*>(&faded)) return function(*group);
  return function(static_cast<Graphic&>(faded));
}

void SetAlpha(Component& faded, float alpha) {
  AsFaded(faded, [alpha](auto& thing) { thing.SetAlpha(alpha); });
}

void SetSwitchedOn(Component& faded, bool isOn) {
  if (auto* group = dynamic_cast<CanvasGroup*>(&faded)) {
    // A group stays enabled and merely stops taking touches, whereas a graphic is disabled as a
    // component.
    group->SetBlocksTouches(isOn);
  } else {
    faded.SetEnabled(isOn);
  }
}

}  // namespace

STEELHOLD_REGISTER(PropertyAnimation)

void PropertyAnimation::Show(bool isImmediately, Callback<> callback) {
  // A refused step returns before the callback is wrapped or called, so a caller must not wait for
  // it.
  if (!useShow || !CanAnimate()) return;
  if (setInBegin) JumpTo(Look::Hidden);
  isShow = true;
  const Callback<> whenShown = AfterShow(std::move(callback));
  if (isImmediately) {
    JumpTo(Look::Shown);
    whenShown();
  } else {
    SetInfo(TweenTo(Look::Shown, showUiAnimationInfo.duration).OnComplete(whenShown), showUiAnimationInfo);
  }
}

void PropertyAnimation::Hide(bool isImmediately, Callback<> callback) {
  if (!useHide || !CanAnimate()) return;
  isShow = false;
  if (isImmediately) {
    JumpTo(Look::Hidden);
    callback();
    return;
  }
  const AnimationInfo& info = HideUiAnimationInfo();
  // The stop runs on its own timer in real time, counted from this call. With a delay of 0.5 the
  // loops go on for half a second and then end, however long the tween itself lasts.
  const Tween loopStop = After(info.delay, this, &PropertyAnimation::TryStopLoopAnimations).OnRealTime();
  const Tween step = TweenTo(Look::Hidden, info.duration).OnComplete(std::move(callback));
  // Ties the timer to the step. If the hide is killed within its delay, the timer goes too;
  // otherwise it would stop the loops of a show that came after.
  SetInfo(step.OnKill(this, [loopStop] { loopStop.Kill(); }), info);
}

void PropertyAnimation::WhenCreated() {
  BaseAnimation::WhenCreated();
  if (setInBegin && CanAnimate()) JumpTo(Look::Hidden);
}

STEELHOLD_REGISTER(ScaleAnimation)

void ScaleAnimation::JumpTo(Look look) { Object().SetLocalScale(Vec3(ScaleOf(look))); }

Tween ScaleAnimation::TweenTo(Look look, float seconds) { return ScaleTo(Object(), ScaleOf(look), seconds); }

STEELHOLD_REGISTER(ColorAnimation)

void ColorAnimation::WhenCreated() {
  graphic = GetComponent<Graphic>();
  // The designed tint must be read before the base call, which may already paint the hidden one
  // over it.
  designedColor = graphic->Tint();
  PropertyAnimation::WhenCreated();
  shouldControlLoopAnimations = false;
  // Runs even without setInBegin. If isEndColor is false, the hidden look is color, so the graphic
  // changes here; if it is true, the hidden look is the designed tint and nothing visible happens.
  JumpTo(Look::Hidden);
}

void ColorAnimation::Validate(Validator& validator) const {
  validator.Require(GetComponent<Graphic>(), "a ColorAnimation needs a graphic on its object");
}

void ColorAnimation::JumpTo(Look look) { graphic->SetTint(ColorOf(look)); }

Tween ColorAnimation::TweenTo(Look look, float seconds) { return TintTo(*graphic, ColorOf(look), seconds); }

STEELHOLD_REGISTER(LocalMoveAnimation)

void LocalMoveAnimation::Hide(bool isImmediately, Callback<> callback) {
  // Repeats the test of the base method, so that a refused hide leaves the loops running.
  if (useHide && CanAnimate()) TryStopLoopAnimations();
  PropertyAnimation::Hide(isImmediately, std::move(callback));
}

void LocalMoveAnimation::ReCalculatePositions() {
  if (!rectTransform) return;
  // Both places start from the present one and the offset moves one of them. From (100, 0) with
  // offset (0, -50), setInBegin gives shown (100, 0) and hidden (100, -50); without it the two are
  // swapped. As the jump below then moves the rectangle in the first case, it must be back at its
  // shown place before another call.
  beginPosition = endPosition = rectTransform->AnchoredPosition();
  (setInBegin ? beginPosition : endPosition) += offset;
  JumpTo(Look::Hidden);
}

void LocalMoveAnimation::WhenCreated() {
  rectTransform = GetComponent<RectTransform>();
  // Without a rectangle the positions mean nothing, but CanAnimate() is then false and keeps every
  // step from using them.
  if (rectTransform) endPosition = rectTransform->AnchoredPosition();
  beginPosition = endPosition + offset;
  PropertyAnimation::WhenCreated();
}

void LocalMoveAnimation::JumpTo(Look look) { rectTransform->SetAnchoredPosition(PositionOf(look)); }

Tween LocalMoveAnimation::TweenTo(Look look, float seconds) {
  return MoveAnchoredTo(*rectTransform, PositionOf(look), seconds);
}

STEELHOLD_REGISTER(RectSizeAnimation)

void RectSizeAnimation::Validate(Validator& validator) const {
  validator.Require(GetComponent<RectTransform>(), "a RectSizeAnimation needs a rectangle");
}

void RectSizeAnimation::JumpTo(Look look) { RectOf(*this).SetSizeDelta(SizeOf(look)); }

Tween RectSizeAnimation::TweenTo(Look look, float seconds) {
  return SizeDeltaTo(RectOf(*this), SizeOf(look), seconds);
}

// An axis that is not chosen keeps the size it has at the time of the call. With only the width
// chosen and an endSize of 200, a rectangle of 80 by 40 is shown at 200 by 40.
Vec2 RectSizeAnimation::SizeOf(Look look) const {
  const auto size = look == Look::Shown ? &RectDeltaSize::endSize : &RectDeltaSize::beginSize;
  const Vec2 present = RectOf(*this).SizeDelta();
  return {isNeedChangeWidth ? widthSize.*size : present.x, isNeedChangeHeight ? heightSize.*size : present.y};
}

STEELHOLD_REGISTER(FadeAnimation)

void FadeAnimation::Show(bool isImmediately, Callback<> callback) {
  if (!useShow || Faded().empty()) return;
  // Must come before the fade, since an earlier hide may have switched these off.
  if (isNeedEnableComponent) {
    for (const Ref<Component>& faded : Faded()) SetSwitchedOn(*faded, true);
  }
  isShow = true;
  Fade(endAlpha, isImmediately, showUiAnimationInfo, {this, AfterShow(std::move(callback))});
}

void FadeAnimation::Hide(bool isImmediately, Callback<> callback) {
  if (!useHide || Faded().empty()) return;
  isShow = false;
  // Runs once for each faded thing, so it copies the callback instead of moving it.
  const auto whenFaded = [this, callback](Component& faded) {
    TryStopLoopAnimations();
    // The callback for an earlier graphic may have begun the next show.
    if (isNeedEnableComponent && !isShow) SetSwitchedOn(faded, false);
    callback();
  };
  Fade(beginAlpha, isImmediately, HideUiAnimationInfo(), {this, whenFaded});
}

// Fills the list on first need: the own graphic is added only if nothing is listed and there is no
// canvas group. Later calls find it there.
const std::vector<Ref<Graphic>>& FadeAnimation::Graphics() {
  if (graphics.empty() && !GetComponent<CanvasGroup>()) {
    if (Graphic* own = GetComponent<Graphic>()) graphics.emplace_back(own);
  }
  return graphics;
}

void FadeAnimation::WhenCreated() {
  BaseAnimation::WhenCreated();
  if (!setInBegin) return;
  for (const Ref<Component>& faded : Faded()) {
    SetAlpha(*faded, beginAlpha);
    faded->SetEnabled(true);
  }
}

std::vector<Ref<Component>> FadeAnimation::Faded() {
  std::vector<Ref<Component>> faded(Graphics().begin(), Graphics().end());
  if (faded.empty()) faded.emplace_back(GetComponent<CanvasGroup>());
  // Drops listed graphics that are gone, and the group if there was none. The result may be empty,
  // which Show and Hide test for.
  std::erase_if(faded, [](const Ref<Component>& thing) { return !thing; });
  return faded;
}

void FadeAnimation::Fade(float alpha, bool isImmediately, const AnimationInfo& info,
                         const Callback<Component&>& whenFaded) {
  if (isImmediately) {
    for (const Ref<Component>& faded : Faded()) {
      // Each thing is finished and reported before the next one changes, so a callback may still
      // see later ones at their old alpha.
      SetAlpha(*faded, alpha);
      whenFaded(*faded);
    }
    return;
  }
  const Tween together = Sequence(this);
  for (const Ref<Component>& faded : Faded()) {
    // Inserting each fade at time 0 makes them run side by side, not one after another.
    together.Insert(0, AsFaded(*faded, [&](auto& thing) { return FadeTo(thing, alpha, info.duration); }));
    together.OnComplete(faded, [faded, whenFaded] { whenFaded(*faded); });
  }
  SetInfo(together, info);
}

STEELHOLD_REGISTER(ChangeValueAnimation)

void ChangeValueAnimation::Show(bool isImmediately, Callback<> callback) {
  if (useShow) MoveTo(endValue, isImmediately, showUiAnimationInfo, AfterShow(std::move(callback)));
}

void ChangeValueAnimation::Hide(bool isImmediately, Callback<> callback) {
  if (!useHide) return;
  // The loops run on through the whole hide and end just before the caller hears of it.
  const auto whenHidden = [this, callback] {
    TryStopLoopAnimations();
    callback();
  };
  MoveTo(beginValue, isImmediately, HideUiAnimationInfo(), {this, whenHidden});
}

void ChangeValueAnimation::SetCurrentValue(float value) {
  // Stored before the event, so that listeners who read CurrentValue() get the new number.
  currentValue = value;
  OnValueChange.Raise(value);
}

void ChangeValueAnimation::WhenCreated() {
  shouldControlLoopAnimations = true;
  BaseAnimation::WhenCreated();
  if (setInBegin) SetCurrentValue(beginValue);
}

void ChangeValueAnimation::MoveTo(float value, bool isImmediately, const AnimationInfo& info,
                                  Callback<> whenDone) {
  const auto write = [this](float reached) { SetCurrentValue(reached); };
  // Starts from wherever the number is now. A hide that interrupts a show at 0.4 goes from 0.4 to
  // beginValue, and takes the full duration for it.
  SetInfo(TweenBetween(this, currentValue, value, info.duration, write).OnComplete(std::move(whenDone)),
          info);
  if (isImmediately) Complete(true);
}

}  // namespace game
