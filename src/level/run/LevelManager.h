#pragma once

#include "foundation/animation/AnimationInfo.h"
#include "foundation/core/Singleton.h"

namespace game {

class SaveBaseLevel;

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

/// Runs the level scene: makes the level and its squad, and ends them.
class LevelManager : public Singleton<LevelManager> {
 public:
  /// With whether the level is new, as opposed to resumed.
  static inline GlobalEvent<bool> OnLevelCreated;
  /// With whether it was won.
  static inline GlobalEvent<bool> OnLevelPrepareEnd;
  static inline GlobalEvent<bool> OnLevelEnded;

  /// Null outside a level. Unlike `Instance`, it never makes a manager.
  static SaveBaseLevel* RunningLevel() { return IsInstanceExist() ? Instance().currentLevel.Get() : nullptr; }

  const LevelZoomInfo& DefaultLevelZoomInfo() const { return defaultLevelZoomInfo; }
  float WinDanceDuration() const { return winDanceDuration; }
  float WinDanceBreakDuration() const { return winDanceBreakDuration; }

 private:
  float winDanceDuration = 3;
  float winDanceBreakDuration = 3;
  LevelZoomInfo defaultLevelZoomInfo;

  Ref<SaveBaseLevel> currentLevel;

  STEELHOLD_FIELDS(LevelManager, Singleton, winDanceDuration, winDanceBreakDuration, defaultLevelZoomInfo)
};

}  // namespace game
