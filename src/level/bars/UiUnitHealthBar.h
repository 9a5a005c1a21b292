#pragma once

#include "foundation/animation/AnimationInfo.h"
#include "foundation/core/Singleton.h"
#include "level/bars/BaseUiHealthBar.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class BaseAnimation;
class BaseUnit;

/// The bar on screen, with an icon, for a tower that is in trouble. The `UnitHealthBarsPanel` owns it. When
/// its unit is dead or gone it hides and destroys itself.
class UiUnitHealthBar : public BaseUiHealthBar {
 public:
  struct FilledImageWithColor {
    Ref<Image> image;
    Color startColor;
    Color endColor;
    AnimationInfo changeHealthAnimationInfo;

    STEELHOLD_RECORD(FilledImageWithColor, image, startColor, endColor, changeHealthAnimationInfo)
  };

  /// When it has hidden because its unit has healed.
  Event<> OnHide;

  void Initialize(IHealthable& unit) override;
  void Show();
  /// The callback runs only if it was shown.
  void Hide(Callback<> callback);
  bool IsShown() const { return isShown; }
  void ChangeFillAmount(float value);
  float HealthFactorForEnable() const { return healthFactorForEnable; }

 protected:
  void Validate(Validator& validator) const override;
  void WhenStarted() override;
  void EachFrame() override;

 private:
  void FollowHealth(float factor);
  void ChangeColor();

  /// It shows at or below the first, and hides at or above the second.
  float healthFactorForEnable = 0;
  float healthFactorForDisable = 1;
  FilledImageWithColor healthImage;
  FilledImageWithColor barShadow;
  Ref<Image> iconImage;
  /// A cap that rides on the end of the fill.
  Ref<Image> healthEndImage;
  Ref<Image> barLight;
  bool isNeedChangeColor = false;
  float healthFactorToEndColor = 0;
  Ref<BaseAnimation> showHideAnimation;

  float currentHealthFactor = -1;
  bool isShown = false;
  Tween fillTween;

  STEELHOLD_FIELDS(UiUnitHealthBar, BaseUiHealthBar, healthFactorForEnable, healthFactorForDisable,
                   healthImage, barShadow, iconImage, healthEndImage, barLight, isNeedChangeColor,
                   healthFactorToEndColor, showHideAnimation)
};

/// The part of the screen that lists those bars, at most one for a unit.
class UnitHealthBarsPanel : public Singleton<UnitHealthBarsPanel> {
 public:
  void AddBar(const UiUnitHealthBar& source, BaseUnit& unit);
  void DestroyBar(BaseUnit& unit);

 private:
  OrderedMap<Ref<BaseUnit>, Ref<UiUnitHealthBar>> healthBars;

  STEELHOLD_FIELDS(UnitHealthBarsPanel, Singleton)
};

}  // namespace game
