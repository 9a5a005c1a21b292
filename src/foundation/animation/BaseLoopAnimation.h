#pragma once

#include "foundation/Prelude.h"

namespace game {

/// An effect that repeats until it is stopped. The show-and-hide animations of the same object start it when
/// they have shown, and stop it when they hide. Stopping leaves the animated value where it is.
class BaseLoopAnimation : public Component {
 public:
  virtual void StartAnimation() = 0;
  virtual void StopAnimation() = 0;

  bool IsAnimationStopped() const { return isAnimationStopped; }
  bool CanStartByOtherAnimation() const { return canStartByOtherAnimation; }

 protected:
  void WhenStarted() override;

  bool beginOnStart = true;
  bool canStartByOtherAnimation = true;
  bool isAnimationStopped = false;

  STEELHOLD_FIELDS(BaseLoopAnimation, Component, beginOnStart, canStartByOtherAnimation)
};

}  // namespace game
