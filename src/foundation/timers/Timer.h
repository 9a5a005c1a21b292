#pragma once

// Timers on game time, held by value by whoever needs one. Each is ticked by the `UpdateController` at most
// once a frame, and may be stopped, restarted or destroyed from any timer's callback.

#include "foundation/timers/UpdateController.h"

namespace game {

template <class T>
class ITimer {
 public:
  /// A running timer goes on with the new time and callbacks.
  virtual void Start(T time, Callback<> callback, Callback<T> timeChangedCallback = {}) = 0;
  virtual void Stop() = 0;

 protected:
  ~ITimer() = default;
};

/// Keeps a timer in the update list once, however often it is started.
class ListedTimer : public Tracked, public IUpdatableObject {
 public:
  ListedTimer() = default;
  ListedTimer(const ListedTimer&) = delete;
  ListedTimer& operator=(const ListedTimer&) = delete;

 protected:
  void Register();
  void Unregister();

 private:
  Ref<UpdateController> registeredWith;
};

/// Counts seconds.
class Timer : public ListedTimer, public ITimer<float> {
 public:
  void Start(float time, Callback<> callback, Callback<float> timeChangedCallback = {}) override;
  void Stop() override;
  void Pause() { isTimerActive = false; }
  void Continue() { isTimerActive = true; }
  float CurrentTime() const { return currentTime; }

 protected:
  bool isTimerActive = false;
  float currentTime = 0;
  float targetTime = 0;
  Callback<> finishCallback;
  Callback<float> onTimeChanged;
};

/// Counts up from 0, and finishes one tick after it reaches its time. With infinity it is a stopwatch.
class ForwardTimer final : public Timer {
 public:
  void Start(float time, Callback<> callback, Callback<float> timeChangedCallback = {}) override;
  void UpdateObject(float deltaTime) override;
};

/// Counts down, and finishes in the tick that reports 0 or less.
class BackwardTimer final : public Timer {
 public:
  void Start(float time, Callback<> callback, Callback<float> timeChangedCallback = {}) override;
  void UpdateObject(float deltaTime) override;
};

/// Counts whole seconds, at most one a frame, and ends one second after it reaches its target.
class TimeSpanTimer final : public ListedTimer, public ITimer<TimeSpan> {
 public:
  Event<TimeSpan> TickCallback;
  Event<> EndCallback;

  TimeSpanTimer() = default;
  explicit TimeSpanTimer(bool isBackward) : isBackward(isBackward) {}

  /// Replaces the subscribers of both events, and reports the first span at once.
  void Start(TimeSpan time, Callback<> callback, Callback<TimeSpan> timeChangedCallback = {}) override;
  void Stop() override { isActive = false; }
  void UpdateObject(float deltaTime) override;

 private:
  TimeSpan currentSpan;
  TimeSpan targetSpan;
  bool isBackward = true;
  bool isActive = false;
  float sinceLastTick = 0;
};

}  // namespace game
