#pragma once

// Countdowns that run on while the game is closed: what was left, and when that was.

#include "foundation/Prelude.h"

namespace game {

struct TimeCountdownData {
  /// Seconds left at `lastTime`; below 0 there is no countdown.
  float lastTimeDelay = -1;
  DateTime lastTime = WallClock::Now();

  STEELHOLD_RECORD(TimeCountdownData, lastTimeDelay, lastTime)
};

/// The rest of one rewarded button of the card pop-up.
struct UpgradePopUpCurrencyButtonData {
  bool isCountdown = false;
  /// Left at `dateTime`.
  float lastSeconds = 0;
  DateTime dateTime = WallClock::Now();

  STEELHOLD_RECORD(UpgradePopUpCurrencyButtonData, isCountdown, lastSeconds, dateTime)
};

}  // namespace game
