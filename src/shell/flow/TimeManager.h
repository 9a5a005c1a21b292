#pragma once

#include "foundation/animation/AnimationInfo.h"
#include "foundation/core/Singleton.h"

namespace game {

/// Changes the speed of the game, and stops it. The physics step shrinks with the time scale, so slow motion
/// stays smooth. The speed goes back to normal when the manager goes, as it does with its scene.
class TimeManager : public Singleton<TimeManager> {
 public:
  /// Eases to that multiple of normal speed. Unless `duration` is 0, it eases back that many real seconds
  /// later, whatever else has been asked for since.
  void ChangeTimeScale(float multiplayer, float duration = 0);
  void ChangeTimeScaleToNormal() { ChangeTimeScale(1); }

  void StopGame();
  /// Carries on with a change that was under way, and otherwise goes to normal speed.
  void ResumeGame();

 protected:
  void WhenDestroyed() override;

 private:
  AnimationInfo changeTimeScaleInfo;
  Tween changeTimeScaleTween;

  STEELHOLD_FIELDS(TimeManager, Singleton, changeTimeScaleInfo)
};

}  // namespace game
