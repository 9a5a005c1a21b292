/*
 * Counts down to a wall-clock moment and reports whole seconds. Once started, each update reads
 * the clock afresh instead of adding up frame times.
 */
#include "menu/shop/WallClockTimer.h"

#include "foundation/text/TimeConvertExtensions.h"
#include "shell/services/ZorbelController.h"

namespace game {
namespace {

constexpr std::string_view REFRESH_TEXT_KEY = "dailyrewardpanel_refreshesin";

}  // namespace

std::string WallClockTimer::RefreshesInText(int seconds) {
  return ZorbelController::GetLocalizedString(REFRESH_TEXT_KEY, {ClockText(seconds)});
}

void WallClockTimer::Start(DateTime endTime, Callback<> onEnd, Callback<int> onSecond) {
  end = endTime;
  endCallback = std::move(onEnd);
  secondCallback = std::move(onSecond);
  secondsLeft = ReadSecondsLeft();
  Register();
  secondCallback(secondsLeft);
}

void WallClockTimer::Stop() {
  secondsLeft = 0;
  Unregister();
}

int WallClockTimer::ReadSecondsLeft() const {
  // An end that has already passed gives 0, not a negative count.
  return std::max(0, ToInt((end - WallClock::Now()).TotalSeconds()));
}

void WallClockTimer::UpdateObject(float /*deltaTime*/) {
  if (WallClock::Now() >= end) {
    // Stopping afterwards would undo a restart made by the callback.
    Stop();
    endCallback();
  } else if (const int left = ReadSecondsLeft(); left != std::exchange(secondsLeft, left)) {
    // After a jump from 50 to 20 seconds this runs once, with 20.
    secondCallback(left);
  }
}

}  // namespace game
