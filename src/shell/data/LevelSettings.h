#pragma once

// The settings assets that all levels share, each in content/settings/ under its class's name.

#include "foundation/animation/AnimationInfo.h"
#include "foundation/core/ScriptableObjectSingleton.h"

namespace game {

/// How a pickup flies to whoever collects it. Times are seconds.
class ResourcesFlySettings : public ScriptableObjectSingleton<ResourcesFlySettings> {
 public:
  float flyUpDistanceCoefficient = 0.7f;
  float flyHeight = 0.5f;
  float flyDuration = 0.7f;
  float flyDelay = 0.8f;
  float delayToDisablePhysics = 5;
  AnimationInfo scaleAnimationInfo;
  float magnetHeight = 0.5f;

  STEELHOLD_FIELDS(ResourcesFlySettings, Asset, flyUpDistanceCoefficient, flyHeight, flyDuration, flyDelay,
                   delayToDisablePhysics, scaleAnimationInfo, magnetHeight)
};

class CommonLevelSettings : public ScriptableObjectSingleton<CommonLevelSettings> {
 public:
  /// How a tower appears.
  struct ShowInfo {
    AnimationInfo showAreaAnimationInfo;
    AnimationInfo bounceAnimationInfo;
    float bounceAdditionalScale = 0;

    STEELHOLD_RECORD(ShowInfo, showAreaAnimationInfo, bounceAnimationInfo, bounceAdditionalScale)
  };

  const ShowInfo& UpgradedUnitShowInfo() const { return upgradedUnitShowInfo; }

 private:
  ShowInfo upgradedUnitShowInfo;

  STEELHOLD_FIELDS(CommonLevelSettings, Asset, upgradedUnitShowInfo)
};

}  // namespace game
