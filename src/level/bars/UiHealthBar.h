#pragma once

#include "level/bars/BaseUiHealthBar.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class BaseAnimation;
class EffectHandler;

/// The small bar over a unit, on the unit's own canvas. It slides after the unit's health, and keeps out of
/// sight while a boss dies. With no unit it switches itself off. While nothing slides and its unit tells of
/// changes to its health, it rests its frames until the next change.
class UiHealthBar : public BaseUiHealthBar {
 public:
  /// A change no larger than this is shown at once.
  static constexpr float MAX_DIFFERENCE_FOR_IMMEDIATE_CHANGE = 0.03f;

  /// It starts full, and slides down to the unit's health.
  void Initialize(IHealthable& unit) override;

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;
  void EachFrame() override;

 private:
  void FollowHealth(float factor);
  void ChangeFactor(float factor);
  void TryHide();

  std::vector<Ref<Image>> healthFilledImages;
  Ref<EffectHandler> lowHpEffectHandler;
  Ref<BaseAnimation> showHideAnimation;
  Ref<Image> coloredImage;
  /// From the health to the blend of `startColor` and `endColor`.
  Curve lerpColorCurve;
  Color startColor;
  Color endColor;
  /// It is seen only at or below this health.
  float healthFactorForShow = 1;
  float healthFactorForLowHpEffect = 0;
  /// Whole bars a second.
  float changeHealthPointSpeed = 1;

  float currentHealthFactor = -1;
  float neededHealthFactor = -1;
  /// The unit wakes this bar whenever its health or life changes.
  bool isWatching = false;

  STEELHOLD_FIELDS(UiHealthBar, BaseUiHealthBar, healthFilledImages, lowHpEffectHandler, showHideAnimation,
                   coloredImage, lerpColorCurve, startColor, endColor, healthFactorForShow,
                   healthFactorForLowHpEffect, changeHealthPointSpeed)
};

}  // namespace game
