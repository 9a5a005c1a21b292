#pragma once

#include "foundation/animation/AnimationInfo.h"
#include "shell/data/GameTypes.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// Draws a tower's sector on the ground. When an upgrade enlarges it, a second layer first lights up the part
/// that is gained, and the sector then grows into that. A new change starts from wherever the last has got
/// to.
class AttackArea : public Component {
 public:
  /// The radius in metres that the tower is built with.
  void SetReach(float radius);
  void ChangeAngle(float newDeactivateAngle, bool isImmediate);
  void ChangeRadiusScale(float newRadiusScale);

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  /// Shows the second layer as a copy of the sector, at that scale.
  void BeginChange(float scale);
  void PlayChange(Tween showGain, Tween growSector, Tween closeGain);

  Ref<MeshRenderer> fireAreaRenderer;
  Ref<MeshRenderer> additionalAnimatedFireAreaRenderer;
  /// A weather that is not listed keeps the material's own colour.
  OrderedMap<WeatherType, Color> materialsByWeather;
  OrderedMap<WeatherType, Color> animatedMaterialColorByWeather;
  AnimationInfo showAnimatedFireAreaInfo;
  AnimationInfo changeZoneAnimationInfo;

  float startAreaScale = 1;
  Tween changeZoneTween;

  STEELHOLD_FIELDS(AttackArea, Component, fireAreaRenderer, additionalAnimatedFireAreaRenderer,
                   materialsByWeather, animatedMaterialColorByWeather, showAnimatedFireAreaInfo,
                   changeZoneAnimationInfo)
};

}  // namespace game
