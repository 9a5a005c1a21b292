#pragma once

#include "foundation/timers/Timer.h"

namespace game {

/// Counts down to a moment of the wall clock, so that it still agrees with the stored times after the game
/// has been in the background. Held by value by whoever shows the countdown.
class WallClockTimer final : public ListedTimer {
 public:
  /// The sentence that says when an offer is renewed.
  static std::string RefreshesInText(int seconds);

  /// `onSecond` hears the whole seconds that are left, at once and then whenever they change. `onEnd` never
  /// runs inside this call.
  void Start(DateTime endTime, Callback<> onEnd, Callback<int> onSecond);
  void Stop();
  /// As last reported.
  int SecondsLeft() const { return secondsLeft; }

  void UpdateObject(float deltaTime) override;

 private:
  int ReadSecondsLeft() const;

  DateTime end;
  int secondsLeft = 0;
  Callback<> endCallback;
  Callback<int> secondCallback;
};

}  // namespace game
