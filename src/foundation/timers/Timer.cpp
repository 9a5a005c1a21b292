/*
 * Runs timers on the ticks of the update list. A start stores the target and the callbacks, sets
 * the active flag and lists the timer; ticks then move the current value, report it and finally
 * call the finish callback. The flag is cleared before that call, so the callback may start the
 * same timer again. An inactive timer may stay listed, and ignores its ticks.
 */
#include "foundation/timers/Timer.h"

namespace game {

void ListedTimer::Register() {
  // The controller is remembered instead of a plain flag: when it has ended with its scene the
  // reference is empty, and the next start registers anew.
  if (registeredWith) return;
  UpdateController::AddObject(*this);
  registeredWith = UpdateController::Instance();
}

void ListedTimer::Unregister() {
  if (std::exchange(registeredWith, nullptr)) UpdateController::RemoveObject(*this);
}

void Timer::Start(float time, Callback<> callback, Callback<float> timeChangedCallback) {
  targetTime = time;
  finishCallback = std::move(callback);
  onTimeChanged = std::move(timeChangedCallback);
  isTimerActive = true;
  Register();
}

void Timer::Stop() {
  isTimerActive = false;
  Unregister();
}

void ForwardTimer::Start(float time, Callback<> callback, Callback<float> timeChangedCallback) {
  Timer::Start(time, std::move(callback), std::move(timeChangedCallback));
  currentTime = 0;
}

void ForwardTimer::UpdateObject(float deltaTime) {
  if (!isTimerActive) return;
  // Tested before the step: a time of 1 with ticks of 0.5 reports 0.5 and 1, and finishes in the
  // third tick.
  if (currentTime < targetTime) {
    currentTime += deltaTime;
    onTimeChanged(currentTime);
  } else {
    Stop();
    finishCallback();
  }
}

void BackwardTimer::Start(float time, Callback<> callback, Callback<float> timeChangedCallback) {
  Timer::Start(time, std::move(callback), std::move(timeChangedCallback));
  currentTime = time;
}

void BackwardTimer::UpdateObject(float deltaTime) {
  if (!isTimerActive) return;
  currentTime -= deltaTime;
  // Taken before the listener runs, because the members of a destroyed timer can't be read
  // afterwards.
  const Id self = Identity();
  onTimeChanged(currentTime);
  // The listener may have destroyed, stopped or restarted this timer.
  if (!self.IsAlive() || !isTimerActive || currentTime > 0) return;
  isTimerActive = false;
  finishCallback();
}

void TimeSpanTimer::Start(TimeSpan time, Callback<> callback, Callback<TimeSpan> timeChangedCallback) {
  TickCallback.Clear();
  EndCallback.Clear();
  if (timeChangedCallback) TickCallback.Subscribe(std::move(timeChangedCallback));
  if (callback) EndCallback.Subscribe(std::move(callback));
  currentSpan = isBackward ? time : TimeSpan{};
  targetSpan = isBackward ? TimeSpan{} : time;
  isActive = true;
  Register();
  // Raised last, when the timer is fully set up, since a listener may stop or restart it.
  TickCallback.Raise(currentSpan);
}

void TimeSpanTimer::UpdateObject(float deltaTime) {
  if (!isActive) return;
  sinceLastTick += deltaTime;
  if (sinceLastTick < 1) return;
  sinceLastTick = 0;
  // Backward from 2 seconds, the start reports 2, later ticks report 1 and 0, and the one after
  // that ends it.
  if (isBackward ? currentSpan > targetSpan : currentSpan < targetSpan) {
    currentSpan.ticks += (isBackward ? -1 : 1) * TimeSpan::TICKS_PER_SECOND;
    TickCallback.Raise(currentSpan);
  } else {
    isActive = false;
    EndCallback.Raise();
  }
}

}  // namespace game
