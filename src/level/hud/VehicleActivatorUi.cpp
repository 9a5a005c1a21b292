/*
 * Draws a round gauge and keeps a cap at each end of its fill. Both looks have the same parts, and
 * `isRewarded` picks the group that is shown, read and changed. Switching looks copies nothing
 * across, so an amount set before `SetRewarded` stays with the usual group.
 */
#include "level/hud/VehicleActivatorUi.h"

#include "engine/ui/Image.h"
#include "foundation/core/Extensions.h"

namespace game {

namespace {

/// The cap trails the fill's edge by this much, so that no gap shows between them.
constexpr float CAP_LAG_DEGREES = 2;

}  // namespace

STEELHOLD_REGISTER(VehicleActivatorUi)

void VehicleActivatorUi::FillGroupInfo::Validate(Validator& validator) const {
  validator.Require(mainObject && fillImage && fillRoundImage && fillRoundStartImage,
                    "a group needs its object, its fill and both caps");
}

void VehicleActivatorUi::SetRewarded() {
  isRewarded = true;
  ShowCurrentGroup();
}

void VehicleActivatorUi::ShowCurrentGroup() {
  usualFillGroup.mainObject->SetActive(!isRewarded);
  rewardedFillGroup.mainObject->SetActive(isRewarded);
}

float VehicleActivatorUi::CurrentFillAmount() const { return CurrentFillGroupInfo().fillImage->FillAmount(); }

void VehicleActivatorUi::ChangeFillAmount(float fillAmount) {
  const FillGroupInfo& group = CurrentFillGroupInfo();
  // An empty gauge has no ends to round off, and the caps would show as a dot on it.
  const bool hasCaps = !Extensions::Approximately(fillAmount, 0);
  group.fillRoundImage->Object().SetActive(hasCaps);
  group.fillRoundStartImage->Object().SetActive(hasCaps);
  ChangeFillRoundAmount(fillAmount);
  group.fillImage->SetFillAmount(fillAmount);
}

void VehicleActivatorUi::ChangeFillRoundAmount(float angleFactor) {
  const FillGroupInfo& group = CurrentFillGroupInfo();
  // The angle runs clockwise from the top, so sine gives x and cosine gives y. A quarter fill
  // makes 0.25 * 360 - 2 = 88 degrees: the cap sits just short of (radius, 0) and is turned to
  // -180 - 88 = -268 degrees.
  const float angle = angleFactor * 360 - CAP_LAG_DEGREES;
  group.fillRoundImage->SetAnchoredPosition(Vec2(std::sin(Radians(angle)), std::cos(Radians(angle))) *
                                            group.fillRoundRadius);
  group.fillRoundImage->Object().SetLocalEuler({0, 0, -180 - angle});
}

}  // namespace game
