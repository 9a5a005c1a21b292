#pragma once

#include <vector>

#include "foundation/core/Singleton.h"

namespace game {

class FollowerPlayer;
class PlayerController;

/// Runs rush mode, a short boost of the whole squad: the leader moves faster, and each member's
/// `RushModeUnitComponent` does the rest.
class RushModeController : public Singleton<RushModeController> {
 public:
  using Players = std::vector<Ref<FollowerPlayer>>;

  static inline GlobalEvent<> OnRushModeStop;

  /// A duration of 0 or less means the default. During a rush it restarts the time, and boosts only those
  /// who are new to it.
  void StartRushMode(const Players& players, float customDuration);
  /// Freezes the game behind a window, and starts when the player confirms. Does nothing during a rush.
  void TryStartRushMode(const Players& players, Callback<> rushModeStartedCallback = {});
  void StopRushMode();
  bool IsRushModeStarted() const { return isRushModeStarted; }

 private:
  void BoostLeader();

  float time = 3;
  float speedMultiplier = 1;

  Players connectedPlayers;
  /// The squad whose leader is the faster for it; a level that is rebuilt has another.
  Ref<PlayerController> boostedSquad;
  float addedMainPointSpeed = 0;
  bool isRushModeStarted = false;
  Tween countdown;

  STEELHOLD_FIELDS(RushModeController, Singleton, time, speedMultiplier)
};

}  // namespace game
