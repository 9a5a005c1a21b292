/*
 * Eases the time scale towards a multiple with a single tween, which a pause can hold and a resume
 * can carry on.
 */
#include "shell/flow/TimeManager.h"

namespace game {
namespace {

void SetSpeed(float speed) {
  Time::SetScale(speed);
  // At half speed the step is half as long too, so the number of steps per real second stays the
  // same.
  Time::SetStepLength(Time::NOMINAL_STEP * speed);
}

}  // namespace

STEELHOLD_REGISTER(TimeManager)

void TimeManager::ChangeTimeScale(float multiplayer, float duration) {
  changeTimeScaleTween.Kill();
  changeTimeScaleTween = TweenValue(this, &Time::Scale, &SetSpeed, multiplayer, changeTimeScaleInfo.duration)
                             .SetDelay(changeTimeScaleInfo.delay)
                             .SetEase(changeTimeScaleInfo.curve)
                             .OnRealTime();
  if (duration != 0) After(duration, this, &TimeManager::ChangeTimeScaleToNormal).OnRealTime();
}

void TimeManager::StopGame() {
  // Paused first, or the tween's next update would overwrite the 0.
  changeTimeScaleTween.Pause();
  Time::SetScale(0);
}

void TimeManager::ResumeGame() {
  if (changeTimeScaleTween) {
    changeTimeScaleTween.Play();
  } else {
    SetSpeed(1);
  }
}

void TimeManager::WhenDestroyed() {
  changeTimeScaleTween.Kill();
  SetSpeed(1);
}

}  // namespace game
