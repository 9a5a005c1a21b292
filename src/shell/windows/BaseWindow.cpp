/*
 * Runs a window from show to hide or destruction. Show and Hide each lock input if asked, start
 * their animations, and leave the rest to a completion that waits for the longest of them. That
 * completion carries the window as its id, so a later Hide or Destroy can cancel it.
 */
#include "shell/windows/BaseWindow.h"

#include "foundation/animation/BaseAnimation.h"
#include "foundation/input/TouchManager.h"

namespace game {
namespace {

const Operation CLOSE("Close", &BaseWindow::Close);
const Operation DESTROY("Destroy", &BaseWindow::Destroy);

/// Starts one step of each animation in which that step takes time, and gives the longest time.
float PlayAll(BaseWindow::Animations animations, float (BaseAnimation::*timeOf)() const,
              void (BaseAnimation::*step)(bool, Callback<>)) {
  // Times of 0.2, 0.5 and 0 give 0.5, and the third animation is not started. A null entry counts
  // as 0.
  float longest = 0;
  for (const Ref<BaseAnimation>& animation : animations) {
    const float seconds = animation ? (*animation.*timeOf)() : 0;
    if (seconds > 0) (*animation.*step)(false, {});
    longest = std::max(longest, seconds);
  }
  return longest;
}

}  // namespace

STEELHOLD_REGISTER(BaseWindow)

void BaseWindow::Show(WindowInfoPtr screenInfo) {
  if (isNeedDisableTouchOnShow) TouchManager::DisableInput(this);
  Object().SetActive(true);
  // Coming back from hidden, the window ignores `screenInfo` and keeps its old info, so the
  // opener's subscriptions still hold.
  if (!std::exchange(isHidden, false)) currentWindowInfo = std::move(screenInfo);

  CompleteAfter(PlayAll(ShowAnimations(), &BaseAnimation::ShowTime, &BaseAnimation::Show),
                {this, [this] {
                   TouchManager::EnableInput(this);
                   if (const WindowInfoPtr info = currentWindowInfo) info->onShowed.Raise();
                 }});
}

void BaseWindow::Hide(Callback<> onComplete, bool isNeedDestroy) {
  if (isClosed) {
    onComplete();
    return;
  }
  Tweens::Kill(this);
  if (isNeedDisableTouchOnHide) TouchManager::DisableInput(this);
  const float wait = PlayAll(HideAnimations(), &BaseAnimation::HideTime, &BaseAnimation::Hide);
  // Both flags are set before the completion, which may run inside this call and whose handlers
  // may ask for them.
  isClosing = isNeedDestroy;
  if (!isNeedDestroy) isHidden = true;
  CompleteAfter(wait, {this, [this, onComplete = std::move(onComplete), isNeedDestroy] {
                         CompleteHide(onComplete, isNeedDestroy);
                       }});
}

void BaseWindow::CompleteAfter(float seconds, Callback<> completion) {
  if (seconds > 0) {
    After(seconds, std::move(completion)).OnRealTime().SetId(this);
  } else {
    completion();
  }
}

void BaseWindow::CompleteHide(const Callback<>& onComplete, bool isNeedDestroy) {
  // This copy keeps the info alive until the last event below has been raised.
  const WindowInfoPtr info = currentWindowInfo;
  TouchManager::EnableInput(this);
  isClosed = isNeedDestroy;
  if (isNeedDestroy) Object().Destroy();
  onComplete();
  OnHided.Raise(*this);
  if (info) info->onHided.Raise(isNeedDestroy);
}

void BaseWindow::Destroy() {
  // A second call does nothing, and a later `Hide` only runs its callback.
  if (std::exchange(isClosed, true)) return;
  isClosing = true;
  Tweens::Kill(this);
  if (const WindowInfoPtr info = currentWindowInfo) info->onHided.Raise(true);
  Object().Destroy();
}

void BaseWindow::FillAnimationDebug() { animations = GetComponentsInChildren<BaseAnimation>(Search::All); }

void BaseWindow::WhenDestroyed() {
  // Frees the input if the window goes while an animation still holds it.
  if (TouchManager::IsInstanceExist()) TouchManager::EnableInput(this);
}

}  // namespace game
