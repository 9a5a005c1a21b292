#pragma once

#include "foundation/animation/AnimationInfo.h"
#include "foundation/core/Singleton.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class BaseAnimation;

/// A tint on the screen's edges that pulses while the main base is being hit. Author it active: it switches
/// itself off once it is the instance.
class Vignette : public Singleton<Vignette> {
 public:
  /// With `isAutoHide` it hides `autoHideTime` after the latest such call.
  void TryShow(bool isAutoHide);
  void TryHide();

 protected:
  void Validate(Validator& validator) const override;
  void WhenStarted() override;

 private:
  void StartPulse();

  Ref<BaseAnimation> showHideAnimation;
  float autoHideTime = 2;  // seconds
  Ref<Image> image;
  /// Its curve is the image's alpha.
  AnimationInfo loopFadeAnimationInfo;

  Tween pulse, autoHideTween;

  STEELHOLD_FIELDS(Vignette, Singleton, showHideAnimation, autoHideTime, image, loopFadeAnimationInfo)
};

}  // namespace game
