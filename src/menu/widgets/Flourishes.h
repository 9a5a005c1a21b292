#pragma once

// Small motions that draw the eye on the card screens.

#include "foundation/animation/AnimationInfo.h"

namespace game {

/// Makes its object swell and settle, once for each call.
class ScalePunch : public Component {
 public:
  /// One that is running starts again.
  void Play();
  bool IsPlaying() const { return tween.IsPlaying(); }

 private:
  float strength = 0.2f;
  float duration = 0.35f;  // seconds of real time

  Tween tween;

  STEELHOLD_FIELDS(ScalePunch, Component, strength, duration)
};

/// Moves its rectangle up and down for ever.
class UpgradeArrowAnimation : public Component {
 protected:
  void WhenStarted() override;

 private:
  AnimationInfo moveUpAnimationInfo;
  float yOffsetForMove = 0;

  STEELHOLD_FIELDS(UpgradeArrowAnimation, Component, moveUpAnimationInfo, yOffsetForMove)
};

}  // namespace game
