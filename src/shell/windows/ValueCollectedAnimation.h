#pragma once

#include "foundation/rewards/FlyValueUiController.h"

namespace game {

/// A flight of coins to one of the window manager's value bars.
struct ValueCollectedAnimation {
  Vec3 startAnimationPosition;
  int reward = 0;
  CoinAnimationCallbacks coinAnimationCallbacks;
  /// On the canvas, and not through the world.
  bool isUiAnimation = true;
  /// Clamped to the bars that there are.
  int coinBarIndex = 0;
  // Unless set, these three are the bar's and its controller's own.
  std::optional<CoinAnimationInfo> newCoinAnimationInfo;
  std::optional<Vec3> newEndPosition;
  Ref<CoinAnimation> newCoinAnimation;
  /// How far from the camera a flight through the world ends; at world z = 0 unless set.
  std::optional<float> zOffset;
  bool isNeedDisableInput = true;
  bool canSpeedUpOnTouch = true;
};

}  // namespace game
