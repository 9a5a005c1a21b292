#pragma once

// The rows of the windows that close a level.

#include "foundation/animation/AnimationInfo.h"
#include "shell/currency/CurrencyValue.h"

namespace engine {
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace game {

class BaseAnimation;

/// What the level has brought of one currency.
class EarnedResourceItem : public Component {
 public:
  void Initialize(CurrencyValue value);

 protected:
  void Validate(Validator& validator) const override;

 private:
  Ref<Image> currencyIcon;
  Ref<Label> currencyCountText;

  STEELHOLD_FIELDS(EarnedResourceItem, Component, currencyIcon, currencyCountText)
};

/// A tower, and a bar that fills up to its share of the damage.
class DefendUnitInfoItem : public Component {
 public:
  void Initialize(float delay, TowerUnitType unitType, int damagePercent, bool isMvp);

 protected:
  void Validate(Validator& validator) const override;

 private:
  void ShowPercent(float percent);

  Ref<Image> icon;
  Ref<Label> unitName;
  Ref<Label> percentText;
  Ref<Image> damageFillingImage;
  Ref<BaseAnimation> showHideAnimation;
  AnimationInfo fillDamageAnimationInfo;
  /// The mark of the most valuable tower, whose bar and number take `mvpColor`.
  Ref<BaseAnimation> showMvpAnimation;
  Color mvpColor;
  /// The first rides on the end of the fill, across the width of the second.
  Ref<RectTransform> fillingStripTransform;
  Ref<RectTransform> fillingStripParent;

  STEELHOLD_FIELDS(DefendUnitInfoItem, Component, icon, unitName, percentText, damageFillingImage,
                   showHideAnimation, fillDamageAnimationInfo, showMvpAnimation, mvpColor,
                   fillingStripTransform, fillingStripParent)
};

}  // namespace game
