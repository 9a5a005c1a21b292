#pragma once

#include "foundation/core/Singleton.h"

namespace game {

/// Starts the level scene from a clean slate, and opens the game window once the level is there. It kills
/// every tween that is older than itself but the splash's, so it must come first in its scene.
class GameManager : public Singleton<GameManager> {
 public:
  /// The game time of this frame, also when asked from within a physics step.
  static float DeltaTime() { return *deltaTime; }

 protected:
  void WhenCreated() override;
  void EachFrame() override { *deltaTime = Time::Delta(); }

 private:
  static inline Global<float> deltaTime;

  STEELHOLD_FIELDS(GameManager, Singleton)
};

}  // namespace game
