#pragma once

#include <vector>

#include "foundation/core/Singleton.h"

namespace game {

class FollowerPlayer;

/// Runs rush mode, a short boost of the whole squad: the leader moves faster, and each member's
/// `RushModeUnitComponent` does the rest.
class RushModeController : public Singleton<RushModeController> {
 public:
  static inline GlobalEvent<> OnRushModeStop;

  /// A duration of 0 or less means the default. A rush that is running is stopped first.
  void StartRushMode(const std::vector<Ref<FollowerPlayer>>& players, float customDuration);
  void StopRushMode();
  bool IsRushModeStarted() const { return isRushModeStarted; }

 private:
  float time = 3;
  float speedMultiplier = 1;

  std::vector<Ref<FollowerPlayer>> connectedPlayers;
  float addedMainPointSpeed = 0;
  bool isRushModeStarted = false;
  Tween countdown;

  STEELHOLD_FIELDS(RushModeController, Singleton, time, speedMultiplier)
};

}  // namespace game
