#pragma once

#include "combat/effects/EffectGenerateInfo.h"
#include "foundation/animation/AnimationInfo.h"

namespace game {

class VisualObject;
struct TowerPreviewData;

/// The tower on the menu's pedestal. A new one grows while the last one shrinks away.
class TowerVisualPreviewController : public Component {
 public:
  /// Throws when the data's template has no `VisualObject`.
  void RecreateVisual(const TowerPreviewData& data);
  void PlayUpgradeEffect() { upgradeEffectGenerateInfo.CreateAndPlayEffect(); }
  /// One star is the plain model.
  void ChangeCurrentVisualUpgrade(int starsCount);

 protected:
  void Validate(Validator& validator) const override;

 private:
  Ref<SceneObject> visualParent;
  AnimationInfo showVisualAnimationInfo;
  AnimationInfo hideVisualAnimationInfo;
  EffectGenerateInfo upgradeEffectGenerateInfo;

  Ref<VisualObject> createdObject;

  STEELHOLD_FIELDS(TowerVisualPreviewController, Component, visualParent, showVisualAnimationInfo,
                   hideVisualAnimationInfo, upgradeEffectGenerateInfo)
};

}  // namespace game
