/*
 * Shows how much of one currency a price still needs, as a label and an icon laid out in one row.
 * Initialize picks the currency and its total, then passes the delivered amount to UpdateValue,
 * which writes the text and lays the row out again, since the label's width changes with its
 * digits. Later payments call UpdateValue directly, so the total must have been set by then.
 */
#include "level/prices/InGameResourceCurrencyPopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/animation/BaseAnimation.h"
#include "shell/data/CommonObjectsData.h"

namespace game {

STEELHOLD_REGISTER(InGameResourceCurrencyPopup)

void InGameResourceCurrencyPopup::Validate(Validator& validator) const {
  BaseCurrencyPopup::Validate(validator);
  validator.Require(resourceSprite && textCount && !showAnimation.empty(),
                    "it needs its resourceSprite, textCount and showAnimation");
}

void InGameResourceCurrencyPopup::Initialize(const Amounts& currentResourceAmount,
                                             const Amounts& maxResourceAmount, bool isReinitialize,
                                             bool isNeedShow) {
  // Comes before the early return, so a popup that is already filled can still be shown again.
  if (isNeedShow) BaseAnimationExtensions::Show(showAnimation);
  // An empty price leaves isInitialized false, so a later call can still fill the popup.
  if ((isInitialized && !isReinitialize) || maxResourceAmount.empty()) return;
  const auto [type, needed] = *maxResourceAmount.begin();
  resourceSprite->SetSprite(CommonObjectsData::GetCurrencyData(type).mainIcon);
  maxValue = needed;
  UpdateValue(type, currentResourceAmount.ValueOr(type));
  isInitialized = true;
}

void InGameResourceCurrencyPopup::UpdateValue(CurrencyType /*resourceType*/, int amount) {
  // With 3 delivered of 10 this reads "3/10" when isReverse is set, and otherwise "7".
  textCount->SetText(isReverse ? FillPattern("{0}/{1}", {amount, maxValue})
                               : std::to_string(maxValue - amount));
  FixLayout();
}

void InGameResourceCurrencyPopup::FixLayout() {
  const auto placeAt = [](SceneObject& part, float x) {
    part.SetLocalPosition({x, part.LocalPosition().y, part.LocalPosition().z});
  };
  const float width = std::min(textCount->PreferredWidth(), textCount->Rectangle().Width());
  // With a text 0.6 wide and 0.2 for both icon and gap, halfRow is 0.5. The text is centred at
  // -0.2 and the icon at +0.4 from startXPosition, so the row spans -0.5 to +0.5.
  const float halfRow = (width + resourceSpriteXSize + xDistanceBetweenSpriteAndText) / 2;
  placeAt(textCount->Object(), startXPosition - halfRow + width / 2);
  placeAt(resourceSprite->Object(), startXPosition + halfRow - resourceSpriteXSize / 2);
}

void InGameResourceCurrencyPopup::Hide(Callback<> onHidden) {
  for (const Ref<BaseAnimation>& animation : showAnimation) animation->Stop();
  BaseAnimationExtensions::Hide(showAnimation, false, std::move(onHidden));
}

bool InGameResourceCurrencyPopup::IsNeedSendRewardOffer() const {
  // Validate refuses an empty showAnimation, which is what lets front() be called here.
  return wasMadeRewarded && showAnimation.front()->IsShow();
}

void InGameResourceCurrencyPopup::PlayZoneCircleScaleAnimation() {
  if (!zoneCircle) return;
  // Finishing a running tween first brings the circle to its full scale. That scale is read as the
  // target before the circle is set to zero, so the two lines below must keep their order.
  zoneCircleTween.Complete();
  zoneCircleTween = zoneCircleScaleAnimationInfo.Scale(*zoneCircle, zoneCircle->LocalScale());
  zoneCircle->SetLocalScale(ZERO);
}

}  // namespace game
