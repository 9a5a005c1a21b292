/*
 * Plays two scale animations on a tower, timed by `CommonLevelSettings`: the area grows from
 * nothing to the scale it had at the call, and the body swells and settles.
 */
#include "battlefield/towers/ShowUpgradedUnitComponent.h"

#include "shell/data/LevelSettings.h"

namespace game {

STEELHOLD_REGISTER(ShowUpgradedUnitComponent)

void ShowUpgradedUnitComponent::ShowAreaSprite() {
  if (!area) return;
  const AnimationInfo& info = CommonLevelSettings::Instance().UpgradedUnitShowInfo().showAreaAnimationInfo;
  const Vec3 fullScale = area->LocalScale();
  area->SetLocalScale(ZERO);
  info.Scale(*area, fullScale).SetId(this);
}

void ShowUpgradedUnitComponent::Bounce() {
  // Or the swollen size would be taken for the one to return to.
  bounceTween.Complete();
  const CommonLevelSettings::ShowInfo& show = CommonLevelSettings::Instance().UpgradedUnitShowInfo();
  SceneObject& swelling = body ? *body : Object();
  // The curve's value times the added scale goes on top of the rest scale: 1 with a curve value of
  // 0.5 and an addition of 0.2 gives 1.1. The curve has to end at 0, or the tower stays off its
  // rest size.
  const auto swell = [&show, &swelling, restScale = swelling.LocalScale()](float time) {
    swelling.SetLocalScale(restScale +
                           show.bounceAnimationInfo.curve.Evaluate(time) * show.bounceAdditionalScale);
  };
  bounceTween = TweenBetween(swelling, 0.0f, 1.0f, show.bounceAnimationInfo.duration, swell)
                    .SetDelay(show.bounceAnimationInfo.delay);
}

}  // namespace game
