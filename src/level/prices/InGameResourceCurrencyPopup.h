#pragma once

#include "foundation/animation/AnimationInfo.h"
#include "level/prices/BaseCurrencyPopup.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class BaseAnimation;

/// A price in one currency, the first that it is given, with the circle of its place on the ground.
class InGameResourceCurrencyPopup : public BaseCurrencyPopup {
 public:
  void Initialize(const Amounts& currentResourceAmount, const Amounts& maxResourceAmount, bool isReinitialize,
                  bool isNeedShow) override;
  void UpdateValue(CurrencyType resourceType, int amount) override;
  void Hide(Callback<> onHidden = {}) override;
  bool IsNeedSendRewardOffer() const override;

  /// Does nothing without a circle.
  void PlayZoneCircleScaleAnimation();

 protected:
  void Validate(Validator& validator) const override;

 private:
  void FixLayout();

  /// Shows "delivered/needed" in place of what is missing.
  bool isReverse = false;
  Ref<Image> resourceSprite;
  Ref<Label> textCount;
  /// The number, a gap and the icon are centred on this as one row.
  float startXPosition = 0;
  float resourceSpriteXSize = 0.2f;
  float xDistanceBetweenSpriteAndText = 0.2f;
  /// The first tells whether it is shown.
  std::vector<Ref<BaseAnimation>> showAnimation;
  Ref<SceneObject> zoneCircle;
  AnimationInfo zoneCircleScaleAnimationInfo;

  int maxValue = 0;
  Tween zoneCircleTween;

  STEELHOLD_FIELDS(InGameResourceCurrencyPopup, BaseCurrencyPopup, isReverse, resourceSprite, textCount,
                   startXPosition, resourceSpriteXSize, xDistanceBetweenSpriteAndText, showAnimation,
                   zoneCircle, zoneCircleScaleAnimationInfo)
};

}  // namespace game
