#pragma once

#include "foundation/animation/AnimationInfo.h"

namespace game {

/// How the camera pulls away from a level that is being left, and closes in on one that has been entered.
struct LevelZoomInfo {
  float delayToStartMapTransition = 0;
  /// The two offsets are degrees added to the field of view.
  float zoomOutFovOffset = 0;
  AnimationInfo zoomOutOnMapTransition;
  float zoomInFovOffset = 0;
  AnimationInfo zoomInOnMapTransition;

  STEELHOLD_RECORD(LevelZoomInfo, delayToStartMapTransition, zoomOutFovOffset, zoomOutOnMapTransition,
                   zoomInFovOffset, zoomInOnMapTransition)
};

}  // namespace game
