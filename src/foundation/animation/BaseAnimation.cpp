/*
 * Holds what show-and-hide animations share: the one running tween, the loop animations of the
 * object, and the running of whole lists. A concrete animation hands its tween to `SetInfo`, which
 * replaces the step before it, and wraps the caller's callback in `AfterShow`, so that the loops
 * start once the show has ended.
 */
#include "foundation/animation/BaseAnimation.h"

#include "foundation/animation/BaseLoopAnimation.h"
#include "foundation/core/Extensions.h"

namespace game {

STEELHOLD_REGISTER(BaseAnimation)

void BaseAnimation::SetShown(bool isShown) {
  if (isShown != IsShow()) isShown ? Show() : Hide();
}

void BaseAnimation::HideAndDeactivate(SceneObject& object, bool isImmediately) {
  // Deactivation hangs on the hide's callback, so a hide that is switched off or replaced leaves
  // the object active.
  Hide(isImmediately, {object, [&object] { object.SetActive(false); }});
}

void BaseAnimation::Stop(bool isNeedComplete) {
  if (isNeedComplete) {
    activeTween.Complete();
  } else {
    activeTween.Kill();
  }
}

void BaseAnimation::Complete(bool isWithCallback) { activeTween.Complete(isWithCallback); }

void BaseAnimation::Play() {
  // The hide is the show's callback, so it does not come if the show is switched off or replaced
  // before its end.
  Show(false, {this, [this] { Hide(); }});
}

void BaseAnimation::ChangeHideAnimationDuration(float newDuration) {
  (useAsShow ? showUiAnimationInfo : hideUiAnimationInfo).duration = newDuration;
}

void BaseAnimation::TryStartLoopAnimations() {
  if (!shouldControlLoopAnimations) return;
  for (const Ref<BaseLoopAnimation>& loop : loopAnimations) {
    // A loop that is already running is passed over, since starting it again would begin a new
    // cycle.
    if (loop && loop->CanStartByOtherAnimation() && loop->IsEnabled() && loop->IsAnimationStopped()) {
      loop->StartAnimation();
    }
  }
}

void BaseAnimation::TryStopLoopAnimations() {
  if (!shouldControlLoopAnimations) return;
  for (const Ref<BaseLoopAnimation>& loop : loopAnimations) {
    if (loop) loop->StopAnimation();
  }
}

void BaseAnimation::WhenCreated() {
  // Gathered once, so a loop animation added to the object later is not controlled.
  loopAnimations = GetComponents<BaseLoopAnimation>();
  // A show starts only the loop animations that are marked as stopped.
  TryStopLoopAnimations();
}

void BaseAnimation::SetInfo(Tween tween, const AnimationInfo& info) {
  // The handle lapses with its tween, so a step that a callback starts is never forgotten.
  const Tween replaced = std::exchange(activeTween, info.Setup(tween, this).LinkTo(this));
  if (!replaced.IsComplete()) replaced.Kill();
}

Callback<> BaseAnimation::AfterShow(Callback<> callback) {
  return {this, [this, callback] {
            TryStartLoopAnimations();
            callback();
          }};
}

void BaseAnimationExtensions::Show(const List& animations, bool isImmediately, Callback<> callback) {
  // A callback that runs at once may change the caller's list.
  const List members = animations;  // NOLINT(performance-unnecessary-copy-initialization)
  // For show times 0.3, 0.5 and 0.5 this is the second member, as `max_element` returns the first
  // of equals.
  const auto longest = std::max_element(members.begin(), members.end(), [](const auto& a, const auto& b) {
    return a->ShowTime() < b->ShowTime();
  });
  for (auto member = members.begin(); member != members.end(); ++member) {
    (*member)->Show(isImmediately, member == longest ? callback : Callback<>());
  }
}

float BaseAnimationExtensions::Hide(const List& animations, bool isImmediately, Callback<> callback,
                                    TweenId waitId) {
  float wait = 0;
  for (const Ref<BaseAnimation>& animation : animations) {
    if (!isImmediately) wait = std::max(wait, animation->HideTime());
    animation->Hide(isImmediately);
  }
  // Immediate hides, an empty list and hides without length all leave the wait at 0, and the
  // callback then runs before this returns.
  if (Extensions::Approximately(wait, 0)) {
    callback();
  } else if (callback) {
    // This wait is separate from the hides, so stopping those does not cancel it; that takes
    // `waitId`.
    After(wait, std::move(callback)).SetId(waitId);
  }
  return wait;
}

void BaseAnimationExtensions::Play(const List& animations) {
  for (const Ref<BaseAnimation>& animation : animations) animation->Play();
}

}  // namespace game
